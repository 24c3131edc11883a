// Our window library on Qt 6 Widgets: the backend of the two programs.
//
//   vpiqt::qt_backend b(argc, argv);
//   vpi::set_backend(&b);
//   common::program_goal(profile, task_win_eh);
//   return b.exit_code();
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>

#include "vpi/backend.h"
#include "vpi/qt/editor_commands.h"

class QApplication;

namespace vpiqt {

class main_window;
class message_pane;
class help_window;

class qt_backend final : public vpi::backend {
public:
    // Makes the QApplication unless one exists already; with no display to
    // open the window on, says so and ends the process (open_application).
    qt_backend(int& argc, char** argv);
    ~qt_backend() override;
    qt_backend(const qt_backend&) = delete;
    qt_backend& operator=(const qt_backend&) = delete;

    // 0, or the code given to vpi::exit_program.
    int exit_code() const { return exit_code_; }

    // For tests: the main window's handle while vpi_Init runs, and the widget
    // behind a handle (nullptr once it is gone).
    vpi::window main_window_handle() const { return main_handle_; }
    QWidget* widget_of(vpi::window w) const;
    vpi::window window_of(const QWidget* widget) const;

    // ---- vpi::backend ----
    void set_attribute(int attribute, long value) override;
    void init(const std::vector<int>& flags, vpi::ehandler handler, vpi::menu_ref menu,
              std::string_view application_name, std::string_view title) override;
    std::optional<std::string> get_string(std::string_view title, std::string_view prompt,
                                          std::string_view initial) override;
    void note(std::string_view caption, std::string_view text) override;
    void error(std::string_view text) override;
    void resource_dialog(vpi::window parent, int type, const vpi::dialog_resource& dialog,
                         vpi::ehandler handler) override;
    void destroy(vpi::window w) override;
    vpi::window parent_of(vpi::window w) override;
    bool send_event(vpi::window w, const vpi::event& e) override;
    vpi::window create_editor(int type, vpi::rct rectangle, std::string_view title, vpi::window parent,
                              const std::vector<int>& flags, const vpi::font& f, bool read_only, bool auto_indent,
                              std::string_view text, int caret, vpi::ehandler handler) override;
    vpi::window create_toolbar(vpi::toolbar_style style, long colour, vpi::window parent,
                               const std::vector<vpi::toolbar_entry>& entries) override;
    void resize_toolbars(vpi::window w) override;
    vpi::window create_message_pane(int lines) override;
    void resize_message_pane(vpi::window w) override;
    void write_text(std::string_view text) override;
    void new_line() override;
    void show_help(std::string_view file) override;

private:
    struct window_entry {
        QPointer<QWidget> widget;
        vpi::ehandler handler;
        vpi::window parent = vpi::window::none;
        bool created = false;  // e_size waits for e_create
    };

    vpi::window add_window(QWidget* widget, vpi::ehandler handler, vpi::window parent);
    window_entry* find(vpi::window w);
    QWidget* dialog_parent() const;

    // Calls a window's handler from Qt: exceptions never pass into Qt's
    // event loop, and the program's end is caught here.
    bool dispatch(vpi::window w, const vpi::event& e);
    // Calls the handler as it is; the main window's pending destruction
    // happens once the outermost call has returned.
    bool call_handler(vpi::window w, const vpi::event& e);
    // A menu-bar command goes to the active document window, else to the main window.
    void route_menu_command(int tag);
    // After a nested event loop: the program's end reaches the handler that waited.
    void leave_if_ending() const;
    void end_program(int code);
    void main_window_gone();
    void close_main_window();

    std::unique_ptr<QApplication> own_app_;
    std::map<std::uint32_t, window_entry> windows_;
    std::uint32_t next_handle_ = 1;
    std::map<int, long> attributes_;

    QPointer<main_window> main_;
    vpi::window main_handle_ = vpi::window::none;
    QPointer<message_pane> pane_;
    vpi::window pane_handle_ = vpi::window::none;
    QPointer<help_window> help_;

    int handler_depth_ = 0;
    bool main_destroy_pending_ = false;
    bool running_ = false;
    bool main_gone_ = false;
    bool ending_ = false;
    int exit_code_ = 0;
};

}  // namespace vpiqt
