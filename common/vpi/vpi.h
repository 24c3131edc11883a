// Our window library: the operations the programs call, under the names the
// programs use, and the event-handler contract. The logic reaches windows only
// through this header; a backend (the Qt one for the programs, a scripted one
// for tests; see backend.h) carries the operations out. Every text that
// crosses this interface is Windows-1251 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vpi {

// ---- Windows and events ---------------------------------------------------

// A window handle, given out by the backend; `none` is no window.
enum class window : std::uint32_t { none = 0 };

enum event_kind { e_create, e_size, e_menu, e_control };

struct event {
    event_kind kind = e_create;
    int menu_tag = 0;    // e_menu: the command
    int control_id = 0;  // e_control: the control that notifies

    static event create() { return {e_create, 0, 0}; }
    static event size() { return {e_size, 0, 0}; }
    static event menu(int tag) { return {e_menu, tag, 0}; }
    static event control(int id) { return {e_control, 0, id}; }
};

// An event handler returns `handled`, or `not_handled` to leave the event to
// the library's default processing, which shows nothing.
using ehandler = std::function<bool(window, const event&)>;
inline constexpr bool handled = true;
inline constexpr bool not_handled = false;

// ---- Values the operations take --------------------------------------------

// Attributes of vpi_SetAttrVal.
inline constexpr int attr_mdi_frame = 10002;
inline constexpr int attr_3d_controls = 10006;

// Window flags.
enum window_flag {
    flag_sizing_border = 2,
    flag_close_box = 4,  // system menu
    flag_maximize = 5,
    flag_minimize = 6,
    flag_hscroll = 7,
    flag_caption = 9,
    flag_clip_children = 17,
    flag_clip_siblings = 18,
};

// Window types of edit_Create.
inline constexpr int document_window = 1;

// Modal type of win_CreateResDialog.
inline constexpr int modal_dialog = 6;
// A dialog's OK button.
inline constexpr int dialog_ok_id = 1;

struct rct {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Font families and the font of font_Create.
inline constexpr int family_system = 1;
inline constexpr int family_arial = 4;
struct font {
    int family = family_system;
    std::vector<int> styles;
    int points = 10;
};

// A menu resource, named by its id; id 0 is no menu.
struct menu_ref {
    int id = 0;
};
inline menu_ref res_menu(int id) { return {id}; }
inline constexpr menu_ref no_menu{0};

// ---- Resources -------------------------------------------------------------

struct menu_item {
    int tag = 0;
    std::string text;
};
// A menu resource: commands directly on the bar, no drop-down menus.
struct menu_resource {
    std::vector<menu_item> items;
};

enum class control_kind { default_push_button, centred_text };
// Positions and sizes are in dialog units.
struct control_resource {
    int id = 0;
    control_kind kind = control_kind::centred_text;
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
};
struct dialog_resource {
    std::string caption;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    std::vector<control_resource> controls;
};

// The program's compiled-in menus and dialogs, looked up by id. Bitmaps, the
// icon and the cursor are the backend's own images, named by their ids.
class resource_table {
public:
    // One resource per id and kind: a second one is a programming error and
    // throws std::logic_error naming the id.
    void add_menu(int id, menu_resource m);
    void add_dialog(int id, dialog_resource d);
    const menu_resource* menu(int id) const;
    const dialog_resource* dialog(int id) const;

private:
    std::vector<std::pair<int, menu_resource>> menus_;
    std::vector<std::pair<int, dialog_resource>> dialogs_;
};

// Puts a table in use while it lives. Each run of a program has its own, so
// that several runs in one process (tests) never register an id twice.
class resources_in_use {
public:
    explicit resources_in_use(resource_table& table);
    ~resources_in_use();
    resources_in_use(const resources_in_use&) = delete;
    resources_in_use& operator=(const resources_in_use&) = delete;

private:
    resource_table* previous_;
};

// ---- Toolbars ---------------------------------------------------------------

enum toolbar_style { tb_top, tb_bottom };
enum button_style { pushb };
enum field_style { tb_context };

// A button; its text holds the tool tip, a semicolon and the help-line text.
struct tb_button {
    int tag = 0;
    button_style style = pushb;
    int released = 0, pressed = 0, disabled = 0;  // bitmap ids
    std::string text;
    int flag1 = 1, flag2 = 1;
};
struct tb_separator {};
// A text field that shows the help-line text of the button under the pointer.
struct tb_text {
    int tag = 0;
    field_style style = tb_context;
    int width = 0;  // pixels
    int font_style = 0;
    int font_family = family_arial;
    int points = 10;
    long colour = 0;  // 0xRRGGBB
    std::string initial;
};
using toolbar_entry = std::variant<tb_button, tb_separator, tb_text>;

// ---- The operations ----------------------------------------------------------

void vpi_SetAttrVal(int attribute, long value);
// Creates the main window, runs the event loop and returns once the main
// window is gone.
void vpi_Init(const std::vector<int>& flags, ehandler handler, menu_ref menu, std::string_view application_name,
              std::string_view title);

// Modal prompt; the text on OK (empty included), nothing on Cancel. The user
// can give at most prompt_max_length characters.
inline constexpr int prompt_max_length = 499;
std::optional<std::string> dlg_GetStr(std::string_view title, std::string_view prompt, std::string_view initial);
void dlg_Note(std::string_view caption, std::string_view text);
void dlg_Error(std::string_view text);

// A dialog built from a dialog resource; modal, returns once closed. The
// default processing of OK (a dialog_ok_id control its handler leaves
// unhandled) closes the dialog, so that the user is never kept in it.
void win_CreateResDialog(window parent, int type, int resource_id, ehandler handler, long creation_data);

void win_Destroy(window w);
window win_GetParent(window w);
// The event goes at once to the window's handler; its result comes back.
bool win_SendEvent(window w, const event& e);

font font_Create(int family, std::vector<int> styles, int points);

// A text-editor window holding a copy of the text; caret 1 is before the
// first character. The editor carries out its own pop-up commands (tags
// editor_first_command..editor_last_command) that its handler leaves unhandled.
window edit_Create(int type, rct rectangle, std::string_view title, menu_ref menu, window parent,
                   const std::vector<int>& flags, const font& f, bool read_only, bool auto_indent,
                   std::string_view text, int caret, ehandler handler);
inline constexpr int editor_first_command = 9060;
inline constexpr int editor_last_command = 9085;

window TOOLBAR_CREATE(toolbar_style style, long colour, window parent, const std::vector<toolbar_entry>& entries);
void toolbar_resize(window w);

// The message pane at the bottom of the main window, keeping the last lines.
window MSG_CREATE(int lines);
void msg_Resize(window w);
// Screen output, which goes to the message pane.
void write(std::string_view text);
void nl();

void vpi_ShowHelp(std::string_view file);

// Ends the program at once with the exit code: nothing more of the handler
// runs, and no further event is handled.
[[noreturn]] void exit_program(int code);

}  // namespace vpi
