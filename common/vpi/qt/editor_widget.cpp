/*
 * Carries out the editor's commands and adds indenting and pointer feedback to QPlainTextEdit. An
 * entry chosen in the pop-up passes through choose(), where the owner's filter may take it, and
 * otherwise reaches carry_out(), which turns the tag into a method call without asking the filter.
 * Search, replace and search again share last_search_, so each starts from the text and case
 * setting last given to any of them. Edits made of several steps are grouped so that one undo
 * takes them back.
 */
#include "vpi/qt/editor_widget.h"

#include <QContextMenuEvent>
#include <QFontDialog>
#include <QInputDialog>
#include <QPointer>
#include <QTextBlock>

#include "vpi/qt/editor_commands.h"
#include "vpi/qt/images.h"

namespace vpiqt {

namespace {

// The tag identifies the command everywhere: in the action's data, in the filter and in
// carry_out(). A separator's tag is not read.
struct command_entry {
    int tag;
    const char* text;
};

// The pop-up's commands in their order; a null text stands for a separator.
const command_entry commands[] = {
    {editor_undo, "&Undo"},
    {editor_redo, "&Redo"},
    {0, nullptr},
    {editor_cut, "Cu&t"},
    {editor_copy, "&Copy"},
    {editor_paste, "&Paste"},
    {editor_delete, "&Delete"},
    {0, nullptr},
    {editor_search, "&Search..."},
    {editor_replace, "R&eplace..."},
    {editor_search_again, "Search &again"},
    {0, nullptr},
    {editor_goto_line, "Go to &line..."},
    {editor_goto_position, "Go to p&osition..."},
    {0, nullptr},
    {editor_font, "&Font..."},
};

QTextDocument::FindFlags find_flags(const search_request& r) {
    return r.match_case ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
}

// Gives null for a tag that has no entry; update_command_states() then skips it.
QAction* find_action(QMenu* menu, int tag) {
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->data().toInt() == tag) return a;
    return nullptr;
}

}  // namespace

editor_widget::editor_widget(QWidget* parent) : QPlainTextEdit(parent), drag_pointer_(drag_cursor()) {
    setObjectName(QStringLiteral("editor"));
    // Without tracking, move events arrive only while a button is down, and the pointer could not
    // change as it passes over a selection.
    viewport()->setMouseTracking(true);
    create_command_menu();
}

void editor_widget::create_command_menu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("editor_menu"));
    for (const command_entry& c : commands) {
        if (!c.text) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromLatin1(c.text));
        action->setObjectName(QStringLiteral("editor_command_%1").arg(c.tag));
        action->setData(c.tag);
        const int tag = c.tag;
        // Queued: the pop-up has gone before the command runs its dialogs.
        connect(
            action, &QAction::triggered, this, [this, tag] { choose(tag); }, Qt::QueuedConnection);
    }
}

// The states are worked out just before the pop-up opens, not kept up to date in between. Entries
// not named here, such as search and font, stay enabled even in a read-only editor. Delete needs
// no selection, because delete_selection() then removes the character after the caret.
void editor_widget::update_command_states() {
    const bool editable = !isReadOnly();
    const bool selected = textCursor().hasSelection();
    auto enable = [this](int tag, bool on) {
        if (QAction* a = find_action(menu_, tag)) a->setEnabled(on);
    };
    enable(editor_undo, editable && document()->isUndoAvailable());
    enable(editor_redo, editable && document()->isRedoAvailable());
    enable(editor_cut, editable && selected);
    enable(editor_copy, selected);
    enable(editor_paste, editable && canPaste());
    enable(editor_delete, editable);
    enable(editor_replace, editable);
}

void editor_widget::contextMenuEvent(QContextMenuEvent* e) {
    update_command_states();
    menu_->popup(e->globalPos());
}

void editor_widget::choose(int tag) {
    // The filter is the owner's code and may delete this editor, for instance by closing its
    // window. The guarded pointer turns null in that case, and the command is dropped instead of
    // running on a deleted object. With no filter set, the command is carried out directly.
    QPointer<editor_widget> self(this);
    if (filter_ && filter_(tag)) return;
    if (self) carry_out(tag);
}

void editor_widget::carry_out(int tag) {
    switch (tag) {
    case editor_undo:
        undo();
        break;
    case editor_redo:
        redo();
        break;
    case editor_cut:
        cut();
        break;
    case editor_copy:
        copy();
        break;
    case editor_paste:
        paste();
        break;
    case editor_delete:
        delete_selection();
        break;
    case editor_search:
        search();
        break;
    case editor_replace:
        replace();
        break;
    case editor_search_again:
        search_again();
        break;
    case editor_goto_line:
        go_to_line();
        break;
    case editor_goto_position:
        go_to_position();
        break;
    case editor_font:
        choose_font();
        break;
    default:
        break;
    }
}

void editor_widget::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The keypad modifier is not tested, so the keypad's Enter indents too. Enter with Shift, Ctrl
    // or Alt keeps the base class's behaviour.
    const bool plain = !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (auto_indent_ && enter && plain && !isReadOnly()) {
        new_line_with_indent();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// Copies the leading spaces and tabs of the current line to the new one, but only those before the
// caret. With four spaces, "foo" and the caret after the second space, two blanks are copied; the
// other two move down with "foo", which keeps its indent of four. The selection goes first,
// because the caret's line and column are only settled after that.
void editor_widget::new_line_with_indent() {
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const QString before = c.block().text().left(c.positionInBlock());
    qsizetype blanks = 0;
    while (blanks < before.size() && (before[blanks] == QLatin1Char(' ') || before[blanks] == QLatin1Char('\t')))
        ++blanks;
    c.insertBlock();
    c.insertText(before.left(blanks));
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

void editor_widget::mouseMoveEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseMoveEvent(e);
    update_pointer(e->position().toPoint(), e->buttons());
}

void editor_widget::update_pointer(const QPoint& pos, Qt::MouseButtons buttons) {
    const QTextCursor selection = textCursor();
    bool over_selection = false;
    // While a button is held the user is selecting or dragging, so the I-beam stays.
    if (selection.hasSelection() && buttons == Qt::NoButton) {
        const int at = cursorForPosition(pos).position();
        // The end is exclusive: with characters 3 to 5 selected, the selection runs from position
        // 3 to 6, and position 6 already lies behind it.
        over_selection = at >= selection.selectionStart() && at < selection.selectionEnd();
    }
    viewport()->setCursor(over_selection ? drag_pointer_ : QCursor(Qt::IBeamCursor));
}

void editor_widget::delete_selection() {
    QTextCursor c = textCursor();
    if (c.hasSelection())
        c.removeSelectedText();
    else
        c.deleteChar();
    setTextCursor(c);
}

// Leaves the match selected and returns true. The second pass starts at the top and covers the
// whole document, so a sole match that is already selected is found again. When both passes fail,
// the old caret and selection are put back. An empty text counts as not found.
bool editor_widget::find_next(const search_request& request) {
    if (request.text.isEmpty()) return false;
    if (find(request.text, find_flags(request))) return true;
    const QTextCursor here = textCursor();
    QTextCursor start(document());
    setTextCursor(start);
    if (find(request.text, find_flags(request))) return true;
    setTextCursor(here);
    return false;
}

void editor_widget::search() {
    search_dialog dialog(last_search_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    last_search_ = dialog.request();
    if (!find_next(last_search_)) show_not_found(last_search_.text, this);
}

void editor_widget::search_again() {
    if (last_search_.text.isEmpty()) {
        search();
        return;
    }
    if (!find_next(last_search_)) show_not_found(last_search_.text, this);
}

void editor_widget::replace() {
    replace_dialog dialog(last_search_, last_replacement_, this);
    const replace_dialog::choice choice = dialog.ask();
    if (choice == replace_dialog::cancelled) return;
    last_search_ = dialog.request();
    last_replacement_ = dialog.replacement();
    // The answers are stored before this check, so an emptied search field is remembered, and
    // search_again() will then open the search dialog.
    if (last_search_.text.isEmpty()) return;

    if (choice == replace_dialog::replace_next) {
        // The selection, when it is a match, is the next one.
        QTextCursor c = textCursor();
        const Qt::CaseSensitivity cs = last_search_.match_case ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (!(c.hasSelection() && c.selectedText().compare(last_search_.text, cs) == 0)) {
            // Searching from the start of a selection that is no match lets a match inside it be
            // found; find() would otherwise go on from its end.
            c.setPosition(c.selectionStart());
            setTextCursor(c);
            if (!find_next(last_search_)) {
                show_not_found(last_search_.text, this);
                return;
            }
        }
        // The cursor is fetched again because find_next() has moved the editor's own. The inserted
        // text replaces the selected match, and the caret ends up behind it; the following match
        // is not selected yet.
        textCursor().insertText(last_replacement_);
        return;
    }

    int replaced = 0;
    QTextCursor edit(document());
    // The open edit block joins every replacement into a single undo step, though they are made
    // through other cursors of the same document.
    edit.beginEditBlock();
    QTextCursor match = document()->find(last_search_.text, 0, find_flags(last_search_));
    while (!match.isNull()) {
        match.insertText(last_replacement_);
        ++replaced;
        // The search goes on behind the inserted text, so a replacement that contains the search
        // text is not matched again. Replacing "a" by "aa" in "aba" gives "aabaa" after two rounds
        // and stops; starting from 0 each time would never end.
        match = document()->find(last_search_.text, match.position(), find_flags(last_search_));
    }
    edit.endEditBlock();
    if (replaced == 0) show_not_found(last_search_.text, this);
}

void editor_widget::go_to_line() {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("goto_line_dialog"));
    dialog.setWindowTitle(QStringLiteral("Go to line"));
    dialog.setLabelText(QStringLiteral("&Line (1 to %1):").arg(blockCount()));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, blockCount());
    dialog.setIntValue(textCursor().blockNumber() + 1);
    if (dialog.exec() != QDialog::Accepted) return;
    // Users count lines from 1, blocks count from 0. The range set above keeps the number valid,
    // as a document has at least one block.
    QTextCursor c(document()->findBlockByNumber(dialog.intValue() - 1));
    setTextCursor(c);
    ensureCursorVisible();
}

void editor_widget::go_to_position() {
    // Positions count from 1, before the first character, to length + 1.
    const int last = document()->characterCount();
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("goto_position_dialog"));
    dialog.setWindowTitle(QStringLiteral("Go to position"));
    dialog.setLabelText(QStringLiteral("&Position (1 to %1):").arg(last));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, last);
    dialog.setIntValue(textCursor().position() + 1);
    if (dialog.exec() != QDialog::Accepted) return;
    QTextCursor c(document());
    c.setPosition(dialog.intValue() - 1);
    setTextCursor(c);
    ensureCursorVisible();
}

void editor_widget::choose_font() {
    QFontDialog dialog(font(), this);
    dialog.setObjectName(QStringLiteral("font_dialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted) setFont(dialog.selectedFont());
}

}  // namespace vpiqt
