// A window library without windows, for tests and benchmarks: it records every
// visible effect as one transcript line (UTF-8) and takes prompt answers from
// a queue. Recording can be switched off, so that a benchmark measures the
// logic alone.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "vpi/backend.h"

namespace scripted {

class scripted_backend final : public vpi::backend {
public:
    // Transcript lines go to `out`; nullptr records nothing.
    explicit scripted_backend(std::ostream* out);

    // ---- driving ----
    // The next dlg_GetStr gives what a prompt takes of this Windows-1251
    // text (vpi::prompt_answer), or is cancelled. A prompt with nothing
    // queued is cancelled.
    void queue_answer(std::string text);
    void queue_cancel();
    // Sends an event as the user's action would, and records `handled` or
    // `unhandled`. Returns false once the program has ended.
    bool send_main(const vpi::event& e);
    bool send_newest_result(const vpi::event& e);
    // A command chosen from the menu bar: it goes to the active document
    // window, the newest one still open, else to the main window.
    bool choose_menu_command(int tag);
    // The main window's close box: the window closes, no handler is asked.
    void close_main();
    bool ended() const { return ended_; }
    // Answers and cancels queued that no prompt has taken yet.
    std::size_t waiting_answers() const { return answers_.size(); }
    // What the handler of the last send_ reported; empty when the program
    // ended during it.
    std::optional<bool> last_result() const { return last_result_; }
    int exit_code() const { return exit_code_; }
    // Writes any pending pane text as its transcript line.
    void flush();
    // A line of the driver's own (for example the fact counts).
    void record(std::string_view utf8_line);

    // The main window's handler, as vpi_Init received it; vpi_Init itself
    // only creates the window, sends e_create and returns, leaving the events
    // to the driver (run_events below, or a test).
    void set_event_source(std::function<void(scripted_backend&)> source) { source_ = std::move(source); }

    // ---- what tests look at ----
    // Every visible effect, with its Windows-1251 text, whether or not lines
    // are recorded: "note" (the text), "error", "window", "pane" (one piece
    // of output; a line break is "\n"), "help".
    using observer = std::function<void(std::string_view effect, std::string_view text)>;
    void set_observer(observer o) { observer_ = std::move(o); }
    std::size_t open_result_windows() const;
    vpi::window main_window() const { return main_; }
    // The user closes every result window (long runs keep memory flat).
    void close_result_windows();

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
    struct window_record {
        vpi::window id;
        vpi::window parent;
        vpi::ehandler handler;
        bool result_window = false;
        bool open = true;
    };
    vpi::window add_window(vpi::window parent, vpi::ehandler handler, bool result_window);
    window_record* find(vpi::window w);
    // Runs a handler; the program's end (exit_program) is caught by the
    // outermost call alone.
    std::optional<bool> dispatch(vpi::window w, const vpi::event& e);
    void line(const std::string& utf8);
    bool recording() const { return out_ != nullptr; }
    void observe(std::string_view effect, std::string_view text) {
        if (observer_) observer_(effect, text);
    }

    std::ostream* out_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<window_record> windows_;
    std::string pane_;  // Windows-1251, written since the last line
    std::function<void(scripted_backend&)> source_;
    observer observer_;
    vpi::window main_ = vpi::window::none;
    bool ended_ = false;
    int exit_code_ = 0;
    std::optional<bool> last_result_;
    bool main_destroyed_ = false;
    int depth_ = 0;  // handler calls under way
};

// The transcript's quoted form of a UTF-8 text: in double quotes, with
// backslash escapes for backslash, quote, \n and \r, and \xNN (upper-case
// hex) for every other byte below 0x20 but the tab, so that a transcript is
// always plain text.
std::string quoted_utf8(std::string_view utf8);
// The same of a Windows-1251 text, converted to UTF-8.
std::string quoted(std::string_view cp1251_text);

}  // namespace scripted
