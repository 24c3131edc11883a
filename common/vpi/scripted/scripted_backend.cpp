/*
 * Runs the program without a display: a script sends the events, prompts take queued answers, and
 * what the program does is written as lines of a transcript. init opens the main window and then
 * hands control to source_, which drives the run through the send and choose methods. These go
 * through dispatch, which calls the handler and notes a program end in ended_. Pane text is
 * gathered in pane_ and written ahead of the next line, so the transcript keeps the order of
 * events.
 */
#include "vpi/scripted/scripted_backend.h"

#include <algorithm>

#include "text/cp1251.h"

namespace scripted {

using vpi::window;

// Makes a text fit on one transcript line. A byte 0x1B becomes \x1B, its high and low four bits
// each picking a hex digit, while a tab stays as it is. The casts to unsigned char matter: where
// char is signed, UTF-8 bytes from 0x80 up would count as below 0x20.
std::string quoted_utf8(std::string_view utf8) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (char c : utf8) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += c;
            break;
        default:
            // Other control bytes would make the transcript binary.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\x";
                out += hex[static_cast<unsigned char>(c) >> 4];
                out += hex[static_cast<unsigned char>(c) & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string quoted(std::string_view cp1251_text) { return quoted_utf8(cp1251::from_cp1251(cp1251_text)); }

scripted_backend::scripted_backend(std::ostream* out) : out_(out) {}

// Answers are used up in the order queued, one for each prompt; nullopt stands for a cancelled
// prompt.
void scripted_backend::queue_answer(std::string text) { answers_.emplace_back(std::move(text)); }
void scripted_backend::queue_cancel() { answers_.emplace_back(std::nullopt); }

// The id is the record's position plus one, so a record must not be erased from the middle of the
// list.
window scripted_backend::add_window(window parent, vpi::ehandler handler, bool result_window) {
    const window id{static_cast<std::uint32_t>(windows_.size() + 1)};
    windows_.push_back({id, parent, std::move(handler), result_window, true});
    return id;
}

// Id 3 is windows_[2]; 0 and ids past the end give null. Closed windows are still found, so
// callers check open where it matters.
scripted_backend::window_record* scripted_backend::find(window w) {
    const auto index = static_cast<std::size_t>(w);
    if (index == 0 || index > windows_.size()) return nullptr;
    return &windows_[index - 1];
}

// Pane text written so far goes out first, to keep it ahead of this line.
void scripted_backend::line(const std::string& utf8) {
    if (!recording()) return;
    flush();
    *out_ << utf8 << '\n';
}

// Turns the gathered pieces into one line: write_text("a") and then new_line() come out as pane
// "a\n".
void scripted_backend::flush() {
    if (!recording() || pane_.empty()) return;
    *out_ << "pane " << quoted(pane_) << '\n';
    pane_.clear();
}

void scripted_backend::record(std::string_view utf8_line) { line(std::string(utf8_line)); }

// The result is what the handler returned, or nullopt if the window is unknown or closed, or the
// program had ended before or ended in this call. Exceptions other than program_exit reach the
// caller.
std::optional<bool> scripted_backend::dispatch(window w, const vpi::event& e) {
    window_record* r = find(w);
    if (!r || !r->open || ended_) return std::nullopt;
    vpi::ehandler handler = r->handler;  // the handler may open windows and move the records
    // A nested call (win_SendEvent, an editor's e_create, a dialog's control)
    // lets the program's end pass, so every handler below the outermost
    // dispatch ends without returning.
    const bool outermost = depth_ == 0;
    struct call_under_way {
        int& depth;
        explicit call_under_way(int& d) : depth(++d) {}
        ~call_under_way() { --depth; }
    } const call(depth_);
    if (!outermost) return vpi::invoke_handler(handler, w, e);
    try {
        return vpi::invoke_handler(handler, w, e);
    } catch (const vpi::program_exit& exit) {
        ended_ = true;
        exit_code_ = exit.code;
        for (auto& rec : windows_) rec.open = false;
        return std::nullopt;
    }
}

// Returns whether the script can go on, not whether the event was handled; that is kept in
// last_result_. After a program end there is no result and no line is written for it.
bool scripted_backend::send_main(const vpi::event& e) {
    if (ended_) return false;
    std::optional<bool> result = dispatch(main_, e);
    last_result_ = result;
    if (result) line(*result ? "handled" : "unhandled");
    if (main_destroyed_) ended_ = true;
    return !ended_;
}

bool scripted_backend::send_newest_result(const vpi::event& e) {
    if (ended_) return false;
    // Searches from the back, where the window opened last stands.
    auto newest = std::find_if(windows_.rbegin(), windows_.rend(),
                               [](const window_record& r) { return r.result_window && r.open; });
    if (newest == windows_.rend()) {
        line("unhandled");  // no result window to take it
        return true;
    }
    std::optional<bool> result = dispatch(newest->id, e);
    last_result_ = result;
    if (result) line(*result ? "handled" : "unhandled");
    if (main_destroyed_) ended_ = true;
    return !ended_;
}

bool scripted_backend::choose_menu_command(int tag) {
    const vpi::event e = vpi::event::menu(tag);
    return open_result_windows() > 0 ? send_newest_result(e) : send_main(e);
}

// Closes without calling a handler or writing a line, unlike destroy.
void scripted_backend::close_main() {
    for (auto& rec : windows_) rec.open = false;
    ended_ = true;
}

std::size_t scripted_backend::open_result_windows() const {
    return static_cast<std::size_t>(std::count_if(windows_.begin(), windows_.end(),
                                                  [](const window_record& r) { return r.result_window && r.open; }));
}

// With main 1, result 2, toolbar 3 and result 4, record 4 is dropped but 2 stays, closed, because
// 3 follows it. The next window then gets id 4.
void scripted_backend::close_result_windows() {
    // Closed windows at the end of the list are dropped, so ids stay unique.
    for (auto& rec : windows_)
        if (rec.result_window) rec.open = false;
    while (!windows_.empty() && !windows_.back().open && windows_.back().result_window) windows_.pop_back();
}

void scripted_backend::set_attribute(int, long) {}

void scripted_backend::init(const std::vector<int>&, vpi::ehandler handler, vpi::menu_ref, std::string_view,
                            std::string_view) {
    main_ = add_window(window::none, std::move(handler), false);
    dispatch(main_, vpi::event::create());
    if (main_destroyed_) ended_ = true;
    // The whole script runs inside this call. It is skipped if the create handler destroyed the
    // main window or ended the program.
    if (source_ && !ended_) source_(*this);
    flush();
}

// An empty queue counts as cancel. A given answer passes through prompt_answer before it is
// recorded, so the transcript shows what the program receives.
std::optional<std::string> scripted_backend::get_string(std::string_view title, std::string_view prompt,
                                                        std::string_view initial) {
    std::optional<std::string> answer;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
        if (answer) *answer = vpi::prompt_answer(std::move(*answer));
    }
    if (recording())
        line("prompt " + quoted(title) + " " + quoted(prompt) + " " + quoted(initial) + " -> " +
             (answer ? quoted(*answer) : std::string("cancel")));
    return answer;
}

// observe gets the text whether or not a transcript is being recorded; the same holds for the
// other operations that call it.
void scripted_backend::note(std::string_view caption, std::string_view text) {
    observe("note", text);
    if (recording()) line("note " + quoted(caption) + " " + quoted(text));
}

void scripted_backend::error(std::string_view text) {
    observe("error", text);
    if (recording()) line("error " + quoted(text));
}

void scripted_backend::resource_dialog(window parent, int, const vpi::dialog_resource&, vpi::ehandler handler) {
    const window dialog = add_window(parent, std::move(handler), false);
    line("about");
    // Closed with OK at once; a handler that leaves OK unhandled gets the
    // library's default, which closes the dialog all the same.
    dispatch(dialog, vpi::event::control(vpi::dialog_ok_id));
    // Looked up again, because the handler may have opened windows and moved the records.
    if (window_record* r = find(dialog)) r->open = false;
}

// Calls no handler. A second call for the same window finds it closed and does nothing, so
// "destroy" is written once for the main window. The running handler still finishes; ended_ is set
// after it returns, in send_main, send_newest_result or init.
void scripted_backend::destroy(window w) {
    window_record* r = find(w);
    if (!r || !r->open) return;
    r->open = false;
    if (w == main_) {
        line("destroy");
        main_destroyed_ = true;
        for (auto& rec : windows_) rec.open = false;  // its children go with it
    }
}

// Answers for closed windows too, as long as their record is kept.
window scripted_backend::parent_of(window w) {
    window_record* r = find(w);
    return r ? r->parent : window::none;
}

bool scripted_backend::send_event(window w, const vpi::event& e) { return dispatch(w, e).value_or(vpi::not_handled); }

window scripted_backend::create_editor(int, vpi::rct, std::string_view title, window parent, const std::vector<int>&,
                                       const vpi::font&, bool, bool, std::string_view text, int,
                                       vpi::ehandler handler) {
    const window w = add_window(parent, std::move(handler), true);
    observe("window", text);
    // Written before the create event, so that lines the handler causes come after it.
    if (recording()) line("window " + quoted(title) + " " + quoted(text));
    dispatch(w, vpi::event::create());
    return w;
}

window scripted_backend::create_toolbar(vpi::toolbar_style style, long, window parent,
                                        const std::vector<vpi::toolbar_entry>&) {
    line(style == vpi::tb_top ? "create toolbar" : "create help-line");
    return add_window(parent, nullptr, false);
}

void scripted_backend::resize_toolbars(window) { line("resize"); }

window scripted_backend::create_message_pane(int lines) {
    if (recording()) line("create messages " + std::to_string(lines));
    return add_window(main_, nullptr, false);
}

void scripted_backend::resize_message_pane(window) { line("resize"); }

// Held back in pane_ until the next line or the end of init writes it out.
void scripted_backend::write_text(std::string_view text) {
    observe("pane", text);
    if (recording()) pane_ += text;
}

void scripted_backend::new_line() {
    observe("pane", "\n");
    if (recording()) pane_ += '\n';
}

void scripted_backend::show_help(std::string_view file) {
    observe("help", file);
    if (recording()) line("help " + quoted(file));
}

}  // namespace scripted
