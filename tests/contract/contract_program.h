// The program side of the backend contract: one small program written against
// the window library's interface alone, the user's steps, and what a run of
// it shows. Every backend runs the same program with the same steps.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "vpi/vpi.h"

namespace contract {

// The program's menu-bar commands.
enum command : int {
    cmd_request = 101,         // prompt: "open" opens a document, "exit" ends the program, else a note of the text
    cmd_dialog = 102,          // resource dialog whose handler takes OK and closes it
    cmd_bare_dialog = 103,     // resource dialog whose handler leaves everything unhandled
    cmd_fail = 104,            // the handler throws
    cmd_close_main = 105,      // win_Destroy of the main window, then a note
    cmd_failing_dialog = 106,  // resource dialog whose handler throws on OK
    cmd_exit_dialog = 107,     // resource dialog whose handler ends the program on OK
};
inline constexpr int exit_code = 3;
inline constexpr const char* failure = "boom";

// What the user does next. Every box is read and closed with OK, and every
// resource dialog is left with its OK button, without a step of their own.
struct user_step {
    enum kind_t { choose, answer, cancel, close_documents } kind;
    int tag = 0;       // choose: a command of the menu bar
    std::string text;  // answer: typed over the prompt's selected initial text (UTF-8)
};
user_step choose(int tag);
user_step answer(std::string utf8_text);
user_step cancel();
// The close box of every document window.
user_step close_documents();

// What the user sees of a run, and which handlers ran.
struct outcome {
    // In order: handler calls ("main 101") and their returns ("main 101 ->
    // handled"), what the program got and did, boxes shown ("note <text>",
    // "error <text>"); texts in UTF-8.
    std::vector<std::string> trace;
    int documents_open = 0;  // when the steps have run out or the program has ended
    bool ended = false;      // the program ended itself, not by the main window's close box
    int exit_code = 0;
    std::string stuck;  // a window the steps could not get past the usual way
    bool operator==(const outcome&) const = default;
};
void PrintTo(const outcome& o, std::ostream* os);

// The program: its main-window handler, its documents' and dialogs'
// handlers, and its resources. It writes what it does into `out`.
class program {
public:
    explicit program(outcome& out);
    // The menu bar and the dialog; each run puts its own table in use.
    static vpi::resource_table resources();
    // Runs it on the backend in use: vpi_Init with the main window's handler.
    void run();

private:
    vpi::ehandler recorded(std::string name, vpi::ehandler body);
    bool main_eh(vpi::window w, const vpi::event& e);
    void open_dialog(vpi::window parent, int command);
    void open_document(vpi::window parent);
    outcome& out_;
    int documents_ = 0;
};

}  // namespace contract
