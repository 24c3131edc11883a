#include "tests/contract/contract_program.h"

#include <stdexcept>

#include "text/cp1251.h"

namespace contract {

using namespace vpi;

user_step choose(int tag) { return {user_step::choose, tag, {}}; }
user_step answer(std::string utf8_text) { return {user_step::answer, 0, std::move(utf8_text)}; }
user_step cancel() { return {user_step::cancel, 0, {}}; }
user_step close_documents() { return {user_step::close_documents, 0, {}}; }

void PrintTo(const outcome& o, std::ostream* os) {
    *os << "{";
    for (const auto& line : o.trace) *os << "\n  " << line;
    *os << "\n  documents open " << o.documents_open << (o.ended ? ", ended" : ", running") << ", exit code "
        << o.exit_code;
    if (!o.stuck.empty()) *os << ", stuck in " << o.stuck;
    *os << "\n}";
}

namespace {

constexpr int menu_id = 10005;
constexpr int dialog_id = 10000;

std::string event_text(const event& e) {
    switch (e.kind) {
    case e_create:
        return "create";
    case e_size:
        return "size";
    case e_menu:
        return std::to_string(e.menu_tag);
    case e_control:
        return "control " + std::to_string(e.control_id);
    }
    return "?";
}

std::string result_text(bool result) { return result ? "handled" : "unhandled"; }

}  // namespace

program::program(outcome& out) : out_(out) {}

resource_table program::resources() {
    resource_table table;
    table.add_menu(menu_id, {{{cmd_request, "Request"},
                              {cmd_dialog, "Dialog"},
                              {cmd_bare_dialog, "Bare dialog"},
                              {cmd_fail, "Fail"},
                              {cmd_close_main, "Close"},
                              {cmd_failing_dialog, "Failing dialog"},
                              {cmd_exit_dialog, "Exit dialog"}}});
    table.add_dialog(
        dialog_id,
        {"Dialog", 10, 10, 100, 60, {{dialog_ok_id, control_kind::default_push_button, 30, 40, 36, 16, "OK"}}});
    return table;
}

// The call lasts as long as the program does: events are handled inside it, and drivers read the
// exit code after it returns.
void program::run() {
    vpi_Init({flag_sizing_border, flag_caption, flag_close_box},
             recorded("main", [this](window w, const event& e) { return main_eh(w, e); }), res_menu(menu_id),
             "contract", "Contract");
}

// A handler that writes its calls and returns. e_size is left out: when a
// backend lays its windows out is its own business.
ehandler program::recorded(std::string name, ehandler body) {
    // The name and body are copied into the handler, but `this` is a bare pointer, so the program
    // object must outlive its windows.
    return [this, name, body](window w, const event& e) {
        if (e.kind == e_size) return not_handled;
        out_.trace.push_back(name + " " + event_text(e));
        // If the body throws or ends the program, the line after it is never written. That is how
        // a trace tells a handler that was cut short from one that returned.
        const bool result = body(w, e);
        out_.trace.push_back(name + " " + event_text(e) + " -> " + result_text(result));
        return result;
    };
}

bool program::main_eh(window w, const event& e) {
    if (e.kind == e_create) return handled;
    if (e.kind != e_menu) return not_handled;
    switch (e.menu_tag) {
    case cmd_request: {
        const auto text = dlg_GetStr("Title", "Prompt", "initial");
        // Written before the text is acted on, so `prompt exit` is in the trace although the
        // program ends right after it. The library's text is CP1251 and the trace is UTF-8, hence
        // the conversion.
        out_.trace.push_back(text ? "prompt " + cp1251::from_cp1251(*text) : "prompt cancelled");
        if (!text) return not_handled;
        if (*text == "exit") exit_program(exit_code);
        if (*text == "open")
            open_document(w);
        else
            dlg_Note("Caption", *text);
        return handled;
    }
    case cmd_dialog:
    case cmd_bare_dialog:
    case cmd_failing_dialog:
    case cmd_exit_dialog:
        open_dialog(w, e.menu_tag);
        return handled;
    case cmd_fail:
        throw std::runtime_error(failure);
    case cmd_close_main:
        win_Destroy(w);
        dlg_Note("Caption", "closing");  // the rest of the handler still runs
        return handled;
    default:
        return not_handled;
    }
}

void program::open_dialog(window parent, int command) {
    win_CreateResDialog(parent, modal_dialog, dialog_id,
                        recorded("dialog",
                                 [command](window d, const event& de) {
                                     if (de.kind != e_control || de.control_id != dialog_ok_id) return not_handled;
                                     switch (command) {
                                     case cmd_dialog:
                                         win_Destroy(d);
                                         return handled;
                                     case cmd_failing_dialog:
                                         throw std::runtime_error(failure);
                                     case cmd_exit_dialog:
                                         exit_program(exit_code);
                                     default:
                                         return not_handled;
                                     }
                                 }),
                        0);
    out_.trace.push_back("dialog closed");
}

// A document that passes every menu command on to its parent and reports it
// handled, as a result window does.
void program::open_document(window parent) {
    // The count never goes down, so a document opened after others were closed still gets a new
    // name within the run.
    const std::string name = "doc" + std::to_string(++documents_);
    edit_Create(document_window, {10, 10, 200, 100}, name, no_menu, parent, {flag_caption, flag_close_box},
                font_Create(family_system, {}, 10), false, false, "", 1,
                recorded(name, [this, name](window d, const event& e) {
                    if (e.kind == e_create) return handled;
                    if (e.kind != e_menu) return not_handled;
                    // The event is sent before the line is added, so the parent's lines come
                    // first. If the parent's handler throws, the result is `unhandled`, yet the
                    // document still returns `handled`.
                    out_.trace.push_back(name + " parent -> " + result_text(win_SendEvent(win_GetParent(d), e)));
                    return handled;
                }));
}

}  // namespace contract
