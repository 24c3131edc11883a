/*
 * Carries the window library's operations to whichever backend is installed, through one
 * process-wide pointer that must be set before the first forwarded call. Most operations pass
 * their arguments straight on. Dialog creation first resolves a resource id in the table in use,
 * which a scope object can swap and restore. Handlers run through a wrapper that turns their
 * exceptions into an error box, except the one that ends the program, which must travel up through
 * it.
 */
#include "vpi/backend.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace vpi {

namespace {
backend* the_backend = nullptr;
}

// The pointer is not owned: the backend must outlive every operation called through it. After
// set_backend(nullptr), the next forwarded operation throws std::logic_error.
void set_backend(backend* b) { the_backend = b; }

backend& current_backend() {
    if (!the_backend) throw std::logic_error("no window library backend is set");
    return *the_backend;
}

namespace {

// The result points into the vector, so adding another resource to the same list may reallocate it
// and leave the pointer dangling.
template <class resource>
const resource* find_resource(const std::vector<std::pair<int, resource>>& list, int id) {
    for (const auto& [key, r] : list)
        if (key == id) return &r;
    return nullptr;
}

template <class resource>
void add_resource(std::vector<std::pair<int, resource>>& list, int id, resource r, const char* kind) {
    // Checked before the append, so a refused duplicate leaves the list as it was. Menus and
    // dialogs are separate lists, so menu 5 and dialog 5 can coexist.
    if (find_resource(list, id))
        throw std::logic_error(std::string(kind) + " resource " + std::to_string(id) + " is registered twice");
    list.emplace_back(id, std::move(r));
}

resource_table* table_in_use = nullptr;

}  // namespace

void resource_table::add_menu(int id, menu_resource m) { add_resource(menus_, id, std::move(m), "menu"); }
void resource_table::add_dialog(int id, dialog_resource d) { add_resource(dialogs_, id, std::move(d), "dialog"); }
const menu_resource* resource_table::menu(int id) const { return find_resource(menus_, id); }
const dialog_resource* resource_table::dialog(int id) const { return find_resource(dialogs_, id); }

resource_table& program_resources() {
    // The fallback while no resources_in_use object is alive.
    static resource_table process_table;
    return table_in_use ? *table_in_use : process_table;
}

// The old table is saved before the new one replaces it, so nested scopes restore like a stack.
// They must therefore end in reverse order of creation, and each table must outlive its scope.
resources_in_use::resources_in_use(resource_table& table) : previous_(table_in_use) { table_in_use = &table; }
resources_in_use::~resources_in_use() { table_in_use = previous_; }

std::string prompt_answer(std::string answer) {
    // Without a NUL, find gives npos, the largest size_t, and drops out of the minimum: 600 plain
    // characters are cut to 499, while "ab", a NUL and "c" keep 2.
    answer.resize(std::min({answer.find('\0'), answer.size(), static_cast<std::size_t>(prompt_max_length)}));
    return answer;
}

std::string handler_error_text(std::string_view what) {
    std::string text(std::string_view("Run-time error in an event handler: "));
    text += what;
    return text;
}

bool invoke_handler(const ehandler& handler, window w, const event& e) {
    if (!handler) return not_handled;
    try {
        return handler(w, e);
    } catch (const program_exit&) {
        // Needs its own clause ahead of the others: swallowed by catch (...), the exit would
        // become an error box and the program would go on.
        throw;
    } catch (const std::exception& ex) {
        current_backend().error(handler_error_text(ex.what()));
    } catch (...) {
        current_backend().error(handler_error_text("unknown exception"));
    }
    // Reached after a reported exception too, so a handler that failed counts as having left the
    // event to default processing.
    return not_handled;
}

void vpi_SetAttrVal(int attribute, long value) { current_backend().set_attribute(attribute, value); }

void vpi_Init(const std::vector<int>& flags, ehandler handler, menu_ref menu, std::string_view application_name,
              std::string_view title) {
    current_backend().init(flags, std::move(handler), menu, application_name, title);
}

std::optional<std::string> dlg_GetStr(std::string_view title, std::string_view prompt, std::string_view initial) {
    return current_backend().get_string(title, prompt, initial);
}

void dlg_Note(std::string_view caption, std::string_view text) { current_backend().note(caption, text); }
void dlg_Error(std::string_view text) { current_backend().error(text); }

void win_CreateResDialog(window parent, int type, int resource_id, ehandler handler, long /*creation_data*/) {
    const dialog_resource* dialog = program_resources().dialog(resource_id);
    // An unknown id throws before the backend is asked for anything. A known one is passed as a
    // reference into the table, so no dialog should be registered there while this one is open.
    if (!dialog) throw std::invalid_argument("no dialog resource " + std::to_string(resource_id));
    current_backend().resource_dialog(parent, type, *dialog, std::move(handler));
}

void win_Destroy(window w) { current_backend().destroy(w); }
window win_GetParent(window w) { return current_backend().parent_of(w); }
bool win_SendEvent(window w, const event& e) { return current_backend().send_event(w, e); }

font font_Create(int family, std::vector<int> styles, int points) { return font{family, std::move(styles), points}; }

// The menu argument is dropped here; the backend's create_editor has no parameter for it.
window edit_Create(int type, rct rectangle, std::string_view title, menu_ref /*menu*/, window parent,
                   const std::vector<int>& flags, const font& f, bool read_only, bool auto_indent,
                   std::string_view text, int caret, ehandler handler) {
    return current_backend().create_editor(type, rectangle, title, parent, flags, f, read_only, auto_indent, text,
                                           caret, std::move(handler));
}

window TOOLBAR_CREATE(toolbar_style style, long colour, window parent, const std::vector<toolbar_entry>& entries) {
    return current_backend().create_toolbar(style, colour, parent, entries);
}

void toolbar_resize(window w) { current_backend().resize_toolbars(w); }
window MSG_CREATE(int lines) { return current_backend().create_message_pane(lines); }
void msg_Resize(window w) { current_backend().resize_message_pane(w); }
void write(std::string_view text) { current_backend().write_text(text); }
void nl() { current_backend().new_line(); }
void vpi_ShowHelp(std::string_view file) { current_backend().show_help(file); }

// Ending by exception unwinds the stack, so destructors of the frames left behind still run; code
// in between must not swallow program_exit.
void exit_program(int code) { throw program_exit{code}; }

}  // namespace vpi
