// The text editor of a document window: auto-indent, the drag pointer over a
// selection, and its own pop-up commands, which its owner may take first.
#pragma once

#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <functional>

#include "vpi/qt/editor_dialogs.h"

namespace vpiqt {

class editor_widget final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit editor_widget(QWidget* parent = nullptr);

    void set_auto_indent(bool on) { auto_indent_ = on; }
    // Asked first for each chosen command; returns true when it took it.
    void set_command_filter(std::function<bool(int tag)> filter) { filter_ = std::move(filter); }

    // The pop-up menu of the commands, as the context menu shows it.
    QMenu* command_menu() const { return menu_; }
    // A command chosen by the user: offered to the filter, else carried out.
    void choose(int tag);
    void carry_out(int tag);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void create_command_menu();
    void update_command_states();
    void update_pointer(const QPoint& pos, Qt::MouseButtons buttons);
    void new_line_with_indent();

    void delete_selection();
    void search();
    void replace();
    void search_again();
    void go_to_line();
    void go_to_position();
    void choose_font();
    // Finds the next match after the caret, wrapping round to the start.
    bool find_next(const search_request& request);

    QMenu* menu_ = nullptr;
    QCursor drag_pointer_;
    bool auto_indent_ = false;
    std::function<bool(int)> filter_;
    search_request last_search_;
    QString last_replacement_;
};

}  // namespace vpiqt
