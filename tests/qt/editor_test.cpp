// Document windows with a text editor: how edit_Create opens them, the
// result window of the frame, and the editor's own pop-up commands.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "tests/qt/test_support.h"
#include "vpi/qt/editor_widget.h"

namespace qt_test {
namespace {

// Each test runs its steps inside run_program, so the main window is already up when they open
// documents through edit_Create or win_result_Create. They then reach the real Qt widgets by
// object name and compare them with what was asked for. Editor commands go in through choose() or
// a real context menu; the window's handler is asked first and the editor acts if the handler did
// not take the command. Commands that open a dialog do not come back until it is closed, so the
// answer is set up with when_modal beforehand.
QMdiArea* mdi_area() { return find_widget<QMdiArea>("mdi_area"); }
// Searches the window's whole widget tree and gives null when nothing in it is named "editor".
QPlainTextEdit* editor_of(QMdiSubWindow* w) { return w->findChild<QPlainTextEdit*>("editor"); }
// Creation order, unlike stacking order, does not change when another window is activated. There
// must be at least one document, since last() on an empty list is not allowed.
QMdiSubWindow* newest_document() { return mdi_area()->subWindowList(QMdiArea::CreationOrder).last(); }

// Holds one recorder for the main window and one for the document, so a test can tell which of the
// two a command reached. A test that needs answers from the document sets doc_h.answer before
// with_editor, because events arrive while the window is still being created.
class editor_test : public backend_test {
protected:
    // Runs `steps` with one editor window open, whose handler is `doc_h`.
    void with_editor(std::string_view text, std::function<void(QPlainTextEdit*)> steps, bool auto_indent = true) {
        // Capturing text copies just the view, so the caller's characters must last until
        // run_program returns. A temporary from cp() in the call does, as it lives to the end of
        // the full expression.
        run_program(main_h.handler(), [&, text] {
            // The false before auto_indent makes the editor writable, and the 1 after the text
            // puts the caret at the first character.
            doc = vpi::edit_Create(vpi::document_window, common::result_window_rect, cp("Окно"), vpi::no_menu,
                                   main_handle(), {vpi::flag_caption, vpi::flag_hscroll}, vpi::font{}, false,
                                   auto_indent, text, 1, doc_h.handler());
            // By now doc is assigned and the handler has had its creation events, so the steps may
            // use both.
            steps(editor_of(newest_document()));
        });
    }
    // Selects characters from..to of the editor.
    static void select(QPlainTextEdit* e, int from, int to) {
        // The cursor is a separate object: moving it changes nothing on screen until setTextCursor
        // hands it back. With from equal to to it selects nothing and just places the caret.
        QTextCursor c(e->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
    // An unchecked cast, needed to reach choose() and command_menu(). It holds only for the widget
    // that edit_Create puts into a document window.
    static vpiqt::editor_widget* widget(QPlainTextEdit* e) { return static_cast<vpiqt::editor_widget*>(e); }

    recording_handler main_h, doc_h;
    // Stays none until edit_Create returns, so a handler called during creation cannot yet compare
    // its window with this.
    vpi::window doc = vpi::window::none;
};

TEST_F(editor_test, the_result_window_opens_with_title_text_font_and_the_caret_at_the_start) {
    run_program({}, [this] {
        common::win_result_Create(main_handle(), cp("Ответ:\nстрока два"), test_profile().result_window_title);
        QMdiSubWindow* w = newest_document();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Результаты поиска"));
        QPlainTextEdit* e = editor_of(w);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->toPlainText(), QString::fromUtf8("Ответ:\nстрока два"));
        // Position 0 is Qt's count for the place before the first character, where the interface
        // counts from 1.
        EXPECT_EQ(e->textCursor().position(), 0);
        EXPECT_FALSE(e->textCursor().hasSelection());
        EXPECT_FALSE(e->isReadOnly());
        // Only the family comes from the system font; the size is the frame's own constant and
        // does not follow the desktop settings.
        const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        EXPECT_EQ(e->font().family(), system.family());
        EXPECT_EQ(e->font().pointSize(), common::result_window_points);
        // The two policies differ on purpose: lines are not wrapped, so long ones are reached with
        // the horizontal bar, while no vertical bar is shown even for a long text.
        EXPECT_EQ(e->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(e->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(e->lineWrapMode(), QPlainTextEdit::NoWrap);
        // The client area is the frame's rectangle of the document area.
        const vpi::rct r = common::result_window_rect;
        // Both sides are in the coordinates of the document area's viewport. The right and bottom
        // edges of rct are exclusive, so the width is right - left with no 1 added. It is the
        // editor that fills the rectangle; the title bar and border of the document window lie
        // outside it.
        EXPECT_EQ(QRect(e->mapTo(mdi_area()->viewport(), QPoint(0, 0)), e->size()),
                  QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    });
}

TEST_F(editor_test, an_empty_text_opens_an_empty_window) {
    run_program({}, [this] {
        common::win_result_Create(main_handle(), "", "t");
        // An empty text must stay empty, with no placeholder line put in its place.
        EXPECT_TRUE(editor_of(newest_document())->toPlainText().isEmpty());
    });
}

TEST_F(editor_test, two_calls_give_two_windows_the_second_on_top) {
    run_program({}, [this] {
        common::win_result_Create(main_handle(), "first", test_profile().result_window_title);
        common::win_result_Create(main_handle(), "second", test_profile().result_window_title);
        // Stacking order runs from the bottom up, so the last entry is the topmost window.
        const QList<QMdiSubWindow*> docs = mdi_area()->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(docs.size(), 2);
        EXPECT_EQ(docs[0]->windowTitle(), docs[1]->windowTitle());
        EXPECT_EQ(editor_of(docs[1])->toPlainText(), "second") << "the newest is on top";
        // Windows are not shifted against each other: the second covers the first exactly, and an
        // equal title does not make the first one be reused.
        EXPECT_EQ(docs[0]->geometry(), docs[1]->geometry());
    });
}

TEST_F(editor_test, caret_positions_count_from_one_and_are_clamped) {
    run_program({}, [this] {
        // Pairs of the caret asked for and the Qt position expected. "abcde" has six places, so 1
        // to 6 map to 0 to 5; 0 is raised to the first place and 99 is lowered to the last.
        for (const auto& [caret, position] : {std::pair{1, 0}, {3, 2}, {6, 5}, {0, 0}, {99, 5}}) {
            vpi::edit_Create(vpi::document_window, {0, 0, 100, 50}, "t", vpi::no_menu, main_handle(), {}, vpi::font{},
                             false, false, "abcde", caret, {});
            // The windows of earlier rounds are still open, so the one just made is picked by
            // creation order.
            EXPECT_EQ(editor_of(newest_document())->textCursor().position(), position) << "caret " << caret;
        }
    });
}

TEST_F(editor_test, the_handler_gets_e_create_and_e_size_and_win_send_event_reaches_it_at_once) {
    // Takes menu command 42 and nothing else, so that both results of win_SendEvent can be seen
    // below.
    doc_h.answer = [](vpi::window, const vpi::event& e) { return e.kind == vpi::e_menu && e.menu_tag == 42; };
    with_editor("", [this](QPlainTextEdit*) {
        ASSERT_FALSE(doc_h.events.empty());
        // Creation must come before any size event, since a handler may set up in e_create what it
        // uses in e_size.
        EXPECT_EQ(doc_h.events.front().event.kind, vpi::e_create);
        EXPECT_EQ(doc_h.count(vpi::e_create), 1);
        EXPECT_EQ(doc_h.events.front().window, doc);
        // Opening the window may already have sent size events, so the check is for more than
        // before and not for a fixed number.
        const int sizes = doc_h.count(vpi::e_size);
        newest_document()->resize(300, 200);
        EXPECT_GT(doc_h.count(vpi::e_size), sizes);

        EXPECT_EQ(vpi::win_GetParent(doc), main_handle());
        EXPECT_TRUE(vpi::win_SendEvent(doc, vpi::event::menu(42)));
        // Read straight after the call with no event loop in between, which shows that the event
        // is delivered directly and not queued.
        EXPECT_EQ(doc_h.menu_tags().back(), 42);
        EXPECT_FALSE(vpi::win_SendEvent(doc, vpi::event::menu(43)));
    });
}

TEST_F(editor_test, a_closed_document_window_is_gone_at_once_by_win_destroy_or_its_close_box) {
    // Both ways of closing must have the same effect. The close box works on the newest document
    // instead of a handle, which is the right window because just one is open at a time.
    const std::pair<const char*, std::function<void(vpi::window)>> ways[] = {
        {"win_Destroy", [](vpi::window w) { vpi::win_Destroy(w); }},
        {"close box", [](vpi::window) { newest_document()->close(); }},
    };
    run_program({}, [&] {
        for (const auto& [way, close] : ways) {
            SCOPED_TRACE(way);
            // A fresh recorder for each way keeps the events of the first window out of the second
            // count.
            recording_handler h;
            const vpi::window w = vpi::edit_Create(vpi::document_window, {0, 0, 200, 100}, "t", vpi::no_menu,
                                                   main_handle(), {}, vpi::font{}, false, false, "", 1, h.handler());
            close(w);
            // Checked without running the event loop, so a window merely marked for later deletion
            // would still be in the list and fail here.
            EXPECT_TRUE(mdi_area()->subWindowList().isEmpty());
            // A handle kept after closing is still accepted: it has no parent, and events sent to
            // it count as not handled.
            EXPECT_EQ(vpi::win_GetParent(w), vpi::window::none);
            // Counted after the close, so events sent while the window was closing do not matter,
            // only later ones.
            const std::size_t events = h.events.size();
            EXPECT_FALSE(vpi::win_SendEvent(w, vpi::event::menu(common::cmd_about)));
            EXPECT_EQ(h.events.size(), events) << "the handler of a closed window is not called";
        }
    });
}

TEST_F(editor_test, a_read_only_editor_offers_no_changing_commands) {
    run_program({}, [this] {
        // The first true makes the editor read-only; the false after it turns auto-indent off.
        vpi::edit_Create(vpi::document_window, {0, 0, 200, 100}, "t", vpi::no_menu, main_handle(), {}, vpi::font{},
                         true, false, "fixed", 1, {});
        QPlainTextEdit* e = editor_of(newest_document());
        EXPECT_TRUE(e->isReadOnly());
        // Copy needs a selection to be enabled, and the loop below expects it to be.
        e->selectAll();
        QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, QPoint(5, 5), e->mapToGlobal(QPoint(5, 5)));
        // The menu opens without blocking, so the steps go on while it is visible and can look at
        // its actions.
        QApplication::sendEvent(e, &menu_event);
        QMenu* popup = widget(e)->command_menu();
        EXPECT_TRUE(popup->isVisible());
        for (QAction* a : popup->actions()) {
            if (a->isSeparator()) continue;
            const int tag = a->data().toInt();
            const bool changes = tag == vpiqt::editor_undo || tag == vpiqt::editor_redo || tag == vpiqt::editor_cut ||
                                 tag == vpiqt::editor_paste || tag == vpiqt::editor_delete ||
                                 tag == vpiqt::editor_replace;
            // Checks both directions: the six changing commands are disabled and the others stay
            // enabled, "Search again" included although nothing has been searched yet.
            EXPECT_EQ(a->isEnabled(), !changes) << a->text().toStdString();
        }
        // An open pop-up holds the mouse and keyboard, so it is put away before the program ends.
        popup->hide();
    });
}

TEST_F(editor_test, the_result_handler_passes_other_commands_to_the_main_window_and_reports_them_handled) {
    run_program(main_h.handler(), [this] {
        common::win_result_Create(main_handle(), "text", "t");
        // The handle is looked up from the widget, so that events can be sent to the result window
        // directly.
        const vpi::window result = backend.window_of(newest_document());
        ASSERT_NE(result, vpi::window::none);
        // The main window's handler leaves cmd_about unhandled; the result window says handled all the same.
        EXPECT_TRUE(vpi::win_SendEvent(result, vpi::event::menu(common::cmd_about)));
        // The command arrived at the main window exactly once, which shows it was passed on and
        // not just reported as handled.
        EXPECT_EQ(main_h.menu_tags(), std::vector<int>{common::cmd_about});
        // The editor's own commands stay with the editor.
        for (int tag : {vpi::editor_first_command, vpiqt::editor_cut, vpi::editor_last_command})
            EXPECT_FALSE(vpi::win_SendEvent(result, vpi::event::menu(tag))) << tag;
        // Still the one entry from before: both ends of the editor's range and a command inside it
        // were refused without being passed on.
        EXPECT_EQ(main_h.menu_tags().size(), 1u);
        // Other kinds of event are reported handled too, not just menu commands.
        EXPECT_TRUE(vpi::win_SendEvent(result, vpi::event::size()));
    });
}

TEST_F(editor_test, auto_indent_repeats_the_leading_blanks_and_tabs) {
    with_editor("", [](QPlainTextEdit* e) {
        QTest::keyClicks(e, " \tfirst");
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, "second");
        // Enter on the keypad must indent just as Return does. The Return after it starts from a
        // line holding only blank and tab, and those are repeated as well.
        QTest::keyClick(e, Qt::Key_Enter);
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(e->toPlainText(), " \tfirst\n \tsecond\n \t\n \t");
        // The line break and its indent go together. If they were two steps, the first undo would
        // leave an empty fourth line.
        e->undo();
        EXPECT_EQ(e->toPlainText(), " \tfirst\n \tsecond\n \t") << "one undo step per new line";
    });
}

TEST_F(editor_test, without_auto_indent_a_new_line_starts_at_the_margin) {
    with_editor(
        "",
        [](QPlainTextEdit* e) {
            // Two leading blanks that auto-indent would repeat, so "b" at the margin shows that
            // the flag is really off.
            QTest::keyClicks(e, "  a");
            QTest::keyClick(e, Qt::Key_Return);
            QTest::keyClicks(e, "b");
            EXPECT_EQ(e->toPlainText(), "  a\nb");
        },
        false);
}

TEST_F(editor_test, the_pop_up_holds_the_twelve_commands_with_tags_in_the_editor_range) {
    with_editor("", [](QPlainTextEdit* e) {
        QStringList texts;
        QList<int> tags;
        // The menu can be read without being opened. Separators are skipped because they carry no
        // command tag.
        for (QAction* a : widget(e)->command_menu()->actions()) {
            if (a->isSeparator()) continue;
            // The mnemonic marks are taken out, so the comparison covers the words and their order
            // but not the shortcut letters.
            texts << a->text().remove('&');
            tags << a->data().toInt();
        }
        EXPECT_EQ(texts, (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Search...", "Replace...",
                                      "Search again", "Go to line...", "Go to position...", "Font..."}));
        for (int tag : tags) {
            // The range matters because a result window keeps these tags to itself and passes
            // others to the main window. A tag outside it would end up as a command of the
            // program.
            EXPECT_GE(tag, vpi::editor_first_command);
            EXPECT_LE(tag, vpi::editor_last_command);
            EXPECT_EQ(tags.count(tag), 1);
        }
    });
}

TEST_F(editor_test, a_command_chosen_from_the_context_menu_reaches_the_handler_first_then_acts) {
    QString text_when_asked;
    // Copies the text at the moment of asking, then declines the command so that the editor still
    // carries it out.
    doc_h.answer = [&](vpi::window, const vpi::event& e) {
        if (e.kind == vpi::e_menu) text_when_asked = editor_of(newest_document())->toPlainText();
        return vpi::not_handled;
    };
    with_editor("abcdef", [&](QPlainTextEdit* e) {
        select(e, 1, 3);
        QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(5, 5), e->viewport()->mapToGlobal(QPoint(5, 5)));
        // In a scroll area the viewport is the widget under the mouse, so the event goes there.
        // The selection made above must survive the click.
        QApplication::sendEvent(e->viewport(), &menu_event);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName(), "editor_menu");
        // Each action is named after its tag, so it can be found without relying on its text or
        // its place in the menu.
        QAction* del = popup->findChild<QAction*>(QStringLiteral("editor_command_%1").arg(vpiqt::editor_delete));
        ASSERT_NE(del, nullptr);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(del).center());
        // Allows up to two seconds for the click to turn into a command, in case that takes a turn
        // of the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !doc_h.menu_tags().empty(); }, 2000));
        EXPECT_EQ(doc_h.menu_tags(), std::vector<int>{vpiqt::editor_delete});
        EXPECT_EQ(text_when_asked, "abcdef") << "the handler is asked before the editor acts";
        // Selection 1..3 covers "b" and "c", so "adef" is left.
        EXPECT_EQ(e->toPlainText(), "adef");
    });
}

TEST_F(editor_test, a_command_the_handler_takes_is_not_carried_out) {
    doc_h.answer = [](vpi::window, const vpi::event& e) { return e.kind == vpi::e_menu; };
    with_editor("abcdef", [&](QPlainTextEdit* e) {
        QApplication::clipboard()->setText("clip");
        select(e, 0, 2);
        // Each of the three would leave a trace if it acted: cut would change text and clipboard,
        // delete the text, and paste would insert "clip".
        for (int tag : {vpiqt::editor_cut, vpiqt::editor_delete, vpiqt::editor_paste}) widget(e)->choose(tag);
        EXPECT_EQ(e->toPlainText(), "abcdef");
        EXPECT_EQ(QApplication::clipboard()->text(), "clip");
        EXPECT_EQ(doc_h.menu_tags(), (std::vector<int>{vpiqt::editor_cut, vpiqt::editor_delete, vpiqt::editor_paste}));
    });
}

TEST_F(editor_test, an_exception_in_the_handler_is_reported_and_the_command_still_acts) {
    doc_h.answer = [](vpi::window, const vpi::event& e) -> bool {
        if (e.kind == vpi::e_menu) throw std::runtime_error("broken");
        return vpi::not_handled;
    };
    with_editor("abc", [&](QPlainTextEdit* e) {
        bool reported = false;
        // Set up before choose(), because the message box runs inside that call and would
        // otherwise wait for a click that never comes.
        when_modal("error", [&](QWidget* w) {
            reported = true;
            qobject_cast<QMessageBox*>(w)->buttons()[0]->click();
        });
        select(e, 0, 1);
        widget(e)->choose(vpiqt::editor_delete);
        EXPECT_TRUE(reported);
        // A handler that throws counts as one that did not take the command, so the selected "a"
        // is still deleted.
        EXPECT_EQ(e->toPlainText(), "bc");
    });
}

// One row of the table below. Each starts from the text "abcdef" and the clipboard "before", and
// the commands run in the order given without selecting anew in between.
struct edit_case {
    const char* name;
    int from, to;  // the selection before
    std::vector<int> commands;
    const char* text_after;
    const char* clipboard_after;
};

TEST_F(editor_test, the_editing_commands_act_on_text_selection_and_clipboard) {
    // In the paste row the selected "a" is replaced by the copied "a", so the text looks
    // unchanged. The undo rows show that undo brings back the text but not the clipboard, which
    // keeps "abc".
    const edit_case cases[] = {
        {"cut", 0, 3, {vpiqt::editor_cut}, "def", "abc"},
        {"copy", 3, 6, {vpiqt::editor_copy}, "abcdef", "def"},
        {"copy then paste over a selection", 0, 1, {vpiqt::editor_copy, vpiqt::editor_paste}, "abcdef", "a"},
        {"delete the selection", 2, 4, {vpiqt::editor_delete}, "abef", "before"},
        {"delete with no selection takes the next character", 2, 2, {vpiqt::editor_delete}, "abdef", "before"},
        {"cut then undo", 0, 3, {vpiqt::editor_cut, vpiqt::editor_undo}, "abcdef", "abc"},
        {"cut, undo, redo", 0, 3, {vpiqt::editor_cut, vpiqt::editor_undo, vpiqt::editor_redo}, "def", "abc"},
    };
    with_editor("", [&](QPlainTextEdit* e) {
        for (const edit_case& c : cases) {
            SCOPED_TRACE(c.name);
            // Setting the whole text also clears the undo history, so an undo cannot reach back
            // into the row before.
            e->setPlainText("abcdef");
            QApplication::clipboard()->setText("before");
            select(e, c.from, c.to);
            for (int tag : c.commands) widget(e)->choose(tag);
            EXPECT_EQ(e->toPlainText(), QString::fromLatin1(c.text_after));
            EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(c.clipboard_after));
        }
        // The recorder is not reset between rows, so this is the sum of their commands: 1 + 1 + 2
        // + 1 + 1 + 2 + 3.
        EXPECT_EQ(doc_h.menu_tags().size(), 11u) << "each command went to the handler first";
    });
}

TEST_F(editor_test, paste_inserts_the_clipboard_at_the_caret) {
    with_editor("abc", [](QPlainTextEdit* e) {
        QApplication::clipboard()->setText(QString::fromUtf8("жж"));
        // Equal ends place the caret after "a" with nothing selected, so paste inserts and
        // replaces nothing.
        select(e, 1, 1);
        widget(e)->choose(vpiqt::editor_paste);
        EXPECT_EQ(e->toPlainText(), QString::fromUtf8("aжжbc"));
    });
}

// Prepares the answer to the next search dialog, so it must be called before the command that
// opens it. The strings are captured by value because the temporaries passed in are gone when the
// dialog appears.
void answer_search(const QString& dialog, const QString& text, bool match_case) {
    when_modal(dialog, [=](QWidget* w) {
        w->findChild<QLineEdit*>("search_text")->setText(text);
        w->findChild<QCheckBox*>("match_case")->setChecked(match_case);
        qobject_cast<QDialog*>(w)->accept();
    });
}

TEST_F(editor_test, search_and_search_again_select_the_next_match_and_wrap_round) {
    with_editor("one Two two two", [](QPlainTextEdit* e) {
        answer_search("search_dialog", "two", true);
        widget(e)->choose(vpiqt::editor_search);
        // The words start at 0, 4, 8 and 12. Matching case skips "Two" at 4.
        EXPECT_EQ(e->textCursor().selectionStart(), 8);
        EXPECT_EQ(e->textCursor().selectedText(), "two");
        // No dialog is answered here: the text and the case setting of the last search are used
        // again, going on after the current match.
        widget(e)->choose(vpiqt::editor_search_again);
        EXPECT_EQ(e->textCursor().selectionStart(), 12);
        widget(e)->choose(vpiqt::editor_search_again);
        // Nothing follows the match at 12, so the search restarts at the top and passes "Two" at 4
        // once more because case still counts.
        EXPECT_EQ(e->textCursor().selectionStart(), 8) << "wrapped round to the start";

        answer_search("search_dialog", "TWO", false);
        // Back to the start, so that the first match in any case is the one at 4.
        select(e, 0, 0);
        widget(e)->choose(vpiqt::editor_search);
        EXPECT_EQ(e->textCursor().selectionStart(), 4) << "any case";
    });
}

TEST_F(editor_test, search_again_with_nothing_searched_yet_asks_what_to_search) {
    with_editor("abc abc", [](QPlainTextEdit* e) {
        answer_search("search_dialog", "bc", false);
        // With no earlier text to repeat, the command opens the same dialog as an ordinary search.
        widget(e)->choose(vpiqt::editor_search_again);
        EXPECT_EQ(e->textCursor().selectionStart(), 1);
    });
}

TEST_F(editor_test, a_search_without_a_match_says_so_and_leaves_the_caret) {
    with_editor("abc", [](QPlainTextEdit* e) {
        select(e, 2, 2);
        answer_search("search_dialog", "xyz", false);
        QString said;
        // Both answers are set up before choose(), because the message opens within that same
        // call, after the search dialog has closed.
        when_modal("not_found", [&](QWidget* w) {
            said = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->buttons()[0]->click();
        });
        widget(e)->choose(vpiqt::editor_search);
        EXPECT_EQ(said, "Cannot find \"xyz\"");
        // The caret was put at 2 beforehand, so a failed search that moved it to either end of the
        // text would show.
        EXPECT_EQ(e->textCursor().position(), 2);
    });
}

// The last argument is the object name of the button to press, which decides between one
// replacement and all. Just the pointer is captured, so it must be a string that outlives the
// call, such as a literal.
void answer_replace(const QString& find, const QString& with, const char* button) {
    when_modal("replace_dialog", [=](QWidget* w) {
        w->findChild<QLineEdit*>("search_text")->setText(find);
        w->findChild<QLineEdit*>("replace_text")->setText(with);
        w->findChild<QPushButton*>(button)->click();
    });
}

TEST_F(editor_test, replace_changes_the_next_match_and_replace_all_every_one) {
    with_editor("cat dog cat dog cat", [](QPlainTextEdit* e) {
        // Position 5 lies in the first "dog", so the next match is the "cat" at 8 and the one at 0
        // stays as it is.
        select(e, 5, 5);
        answer_replace("cat", "cow", "replace_next");
        widget(e)->choose(vpiqt::editor_replace);
        EXPECT_EQ(e->toPlainText(), "cat dog cow dog cat");

        // Capitals still match, since the case box is left alone. The first "cat" lies before the
        // caret and is changed too, so replace all covers the whole text.
        answer_replace("CAT", "bird", "replace_all");
        widget(e)->choose(vpiqt::editor_replace);
        EXPECT_EQ(e->toPlainText(), "bird dog cow dog bird");
        e->undo();
        EXPECT_EQ(e->toPlainText(), "cat dog cow dog cat") << "replace all is one undo step";
    });
}

TEST_F(editor_test, go_to_line_and_go_to_position_move_the_caret) {
    with_editor(cp("первая\nвторая\nтретья"), [](QPlainTextEdit* e) {
        when_modal("goto_line_dialog", [](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            // The limit is the number of lines in the text, so a line past the end cannot be
            // entered.
            EXPECT_EQ(d->intMaximum(), 3);
            d->setIntValue(3);
            d->accept();
        });
        widget(e)->choose(vpiqt::editor_goto_line);
        EXPECT_EQ(e->textCursor().blockNumber(), 2);
        EXPECT_EQ(e->textCursor().positionInBlock(), 0);

        when_modal("goto_position_dialog", [](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            EXPECT_EQ(d->intMinimum(), 1);
            // Three words of six letters and two line breaks make 20 characters, not bytes, and
            // the place after the last one counts as well.
            EXPECT_EQ(d->intMaximum(), 21) << "length + 1";
            d->setIntValue(9);
            d->accept();
        });
        widget(e)->choose(vpiqt::editor_goto_position);
        // Entering 9 means the ninth place counted from 1, which is Qt position 8, the second
        // letter of the second line.
        EXPECT_EQ(e->textCursor().position(), 8);
    });
}

TEST_F(editor_test, font_sets_the_font_the_dialog_gives) {
    with_editor("text", [](QPlainTextEdit* e) {
        when_modal("font_dialog", [](QWidget* w) {
            auto* d = qobject_cast<QFontDialog*>(w);
            // Must come before accept(), which takes the font current at that moment as the chosen
            // one.
            d->setCurrentFont(QFont("DejaVu Serif", 14));
            d->accept();
        });
        widget(e)->choose(vpiqt::editor_font);
        EXPECT_EQ(e->font().family(), "DejaVu Serif");
        EXPECT_EQ(e->font().pointSize(), 14);
    });
}

TEST_F(editor_test, the_drag_pointer_shows_over_a_selection) {
    with_editor("some selected text", [](QPlainTextEdit* e) {
        select(e, 5, 13);
        // Gives a point in viewport coordinates just inside the character that follows the
        // position. The two pixels to the right keep it off the boundary between two characters.
        auto point_at = [e](int position) {
            QTextCursor c(e->document());
            c.setPosition(position);
            return e->cursorRect(c).center() + QPoint(2, 0);
        };
        const QPoint inside = point_at(8);
        // A plain move with no button held: the pointer changes on hovering, before a drag begins.
        // "selected" covers 5 to 13, so 8 is well inside it.
        QMouseEvent over(QEvent::MouseMove, inside, e->viewport()->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(e->viewport(), &over);
        // Qt reports this shape for a cursor made from a picture; the hot spot then shows that it
        // is the expected one.
        EXPECT_EQ(e->viewport()->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(e->viewport()->cursor().hotSpot(), QPoint(5, 4));

        const QPoint outside = point_at(2);
        QMouseEvent away(QEvent::MouseMove, outside, e->viewport()->mapToGlobal(outside), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(e->viewport(), &away);
        // Leaving the selection must bring the text pointer back, or the drag picture would stay
        // over ordinary text.
        EXPECT_EQ(e->viewport()->cursor().shape(), Qt::IBeamCursor);
    });
}

}  // namespace
}  // namespace qt_test
