// What a backend of the window library implements, and the dispatch rules
// every backend shares. The programs never include this: they reach windows
// through vpi.h alone; their main() picks a backend.
#pragma once

#include "vpi/vpi.h"

namespace vpi {

// What exit_program throws; the backend's event dispatch ends the program on it.
struct program_exit {
    int code = 0;
};

class backend {
public:
    virtual ~backend() = default;
    virtual void set_attribute(int attribute, long value) = 0;
    virtual void init(const std::vector<int>& flags, ehandler handler, menu_ref menu, std::string_view application_name,
                      std::string_view title) = 0;
    virtual std::optional<std::string> get_string(std::string_view title, std::string_view prompt,
                                                  std::string_view initial) = 0;
    virtual void note(std::string_view caption, std::string_view text) = 0;
    virtual void error(std::string_view text) = 0;
    virtual void resource_dialog(window parent, int type, const dialog_resource& dialog, ehandler handler) = 0;
    virtual void destroy(window w) = 0;
    virtual window parent_of(window w) = 0;
    virtual bool send_event(window w, const event& e) = 0;
    virtual window create_editor(int type, rct rectangle, std::string_view title, window parent,
                                 const std::vector<int>& flags, const font& f, bool read_only, bool auto_indent,
                                 std::string_view text, int caret, ehandler handler) = 0;
    virtual window create_toolbar(toolbar_style style, long colour, window parent,
                                  const std::vector<toolbar_entry>& entries) = 0;
    virtual void resize_toolbars(window w) = 0;
    virtual window create_message_pane(int lines) = 0;
    virtual void resize_message_pane(window w) = 0;
    virtual void write_text(std::string_view text) = 0;
    virtual void new_line() = 0;
    virtual void show_help(std::string_view file) = 0;
};

// The table the operations look resources up in: the innermost one put in
// use by a resources_in_use, else one for the whole process.
resource_table& program_resources();

// The backend the operations go to; set once by the program's main.
void set_backend(backend* b);
backend& current_backend();

// Calls a handler as the library does: a C++ exception that escapes it ends
// the call, is shown in an error box and counts as not handled; program_exit
// passes through to the backend.
bool invoke_handler(const ehandler& handler, window w, const event& e);

// What dlg_GetStr gives of the user's answer (Windows-1251, a byte a
// character): the text up to its first zero byte, since the programs' texts
// end there, and at most prompt_max_length characters of it.
std::string prompt_answer(std::string answer);

// The text of the error box for an exception that escaped a handler.
std::string handler_error_text(std::string_view what);

}  // namespace vpi
