// The frame both programs share: start-up, the toolbar, the help line, the
// About dialog and the result window. What differs between the programs is
// passed in as their profile.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "vpi/vpi.h"

namespace common {

// The menu bar and its commands.
inline constexpr int menu_resource_id = 10005;
inline constexpr int cmd_request = 10006;  // cmd_parse in tarvik, cmd_query in velmo
inline constexpr int cmd_about = 10007;
inline constexpr int cmd_exit = 10008;

// Commands of the toolbar, and the help line's field.
inline constexpr int cmd_new = 10027;
inline constexpr int cmd_open = 10028;
inline constexpr int cmd_save = 10029;
inline constexpr int cmd_undo = 10030;
inline constexpr int cmd_redo = 10031;
inline constexpr int cmd_cut = 10032;
inline constexpr int cmd_copy = 10033;
inline constexpr int cmd_paste = 10034;
inline constexpr int cmd_help = 10035;
inline constexpr int tag_help_line = 10036;

// Both bars are light grey (0xRRGGBB).
inline constexpr long bar_colour = 0xC0C0C0;

// A toolbar button: its command, its faces (bitmap ids; the disabled face is
// the released one) and its text, the tool tip and the help-line text split
// by a semicolon.
struct toolbar_button {
    int tag;
    int released, pressed;
    std::string_view text;
};
// The nine buttons from left to right.
inline constexpr std::array<toolbar_button, 9> toolbar_buttons{{
    {cmd_new, 10026, 10025, "New;New file"},
    {cmd_open, 10024, 10023, "Open;Open file"},
    {cmd_save, 10022, 10021, "Save;File save"},
    {cmd_undo, 10018, 10017, "Undo;Undo"},
    {cmd_redo, 10016, 10015, "Redo;Redo"},
    {cmd_cut, 10014, 10013, "Cut;Cut to clipboard"},
    {cmd_copy, 10012, 10011, "Copy;Copy to clipboard"},
    {cmd_paste, 10010, 10009, "Paste;Paste from clipboard"},
    {cmd_help, 10020, 10019, "Help;Help"},
}};

// The help line's one field: its width in pixels and its Arial size in points.
inline constexpr int help_line_width = 452;
inline constexpr int help_line_points = 10;

// Lines the message pane keeps, the one being written among them.
inline constexpr int message_pane_lines = 100;

// The About dialog: where it opens, in dialog units, and its controls.
inline constexpr int about_dialog_id = 10000;
inline constexpr int about_x = 122, about_y = 26;
inline constexpr int about_ok_id = vpi::dialog_ok_id;
inline constexpr int about_description_id = 10001;
inline constexpr int about_version_id = 10002;
inline constexpr int about_line_3_id = 10003;
inline constexpr int about_line_4_id = 10004;

// Place and size of one About control, in dialog units.
struct dialog_box {
    int x, y, width, height;
};

// The About dialog's size and its controls' places, in dialog units.
struct about_layout {
    int width, height;
    dialog_box ok, description, version, line_3, line_4;
};

// A result window's client area, in pixels of the main window's document
// area, and its font size in points.
inline constexpr vpi::rct result_window_rect{100, 80, 440, 240};
inline constexpr int result_window_points = 10;

// Everything in which the two programs' frames differ. Texts are Windows-1251.
struct program_profile {
    std::string_view application_name;
    std::string_view main_window_title;
    std::string_view request_command_text;  // menu text of cmd_request
    std::string_view help_file;
    std::string_view result_window_title;
    std::string_view about_description;
    std::string_view about_line_3;  // static text about_line_3_id
    std::string_view about_line_4;  // static text about_line_4_id
    about_layout about;
};

// The menu bar and the About dialog built from a profile.
vpi::menu_resource main_menu(const program_profile& p);
vpi::dialog_resource about_dialog(const program_profile& p);

// The program's one entry point: puts its resources in use for the run, sets
// the library's attributes and runs the main window with task_win_eh until
// it is gone.
void program_goal(const program_profile& p, vpi::ehandler task_win_eh);

// The toolbar's thirteen entries, left to right: the nine buttons with their
// separators.
std::vector<vpi::toolbar_entry> project_toolbar_entries();
void tb_project_toolbar_Create(vpi::window parent);
void tb_help_line_Create(vpi::window parent);
void dlg_about_dialog_Create(vpi::window parent);
bool dlg_about_dialog_eh(vpi::window win, const vpi::event& e);

// The main-window handler both programs share; what differs is the request
// cmd_request runs and how "Выход" empties the program's fact store.
struct main_window_parts {
    const program_profile& profile;
    bool (*request)(vpi::window win);  // not handled when the prompt is cancelled
    void (*empty_store)();
};
bool main_window_eh(vpi::window win, const vpi::event& e, const main_window_parts& parts);

// Opens one more result window with the program's title and the text.
void win_result_Create(vpi::window parent, std::string_view text, std::string_view title);

}  // namespace common
