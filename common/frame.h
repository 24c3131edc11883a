// The frame both programs share: start-up, the toolbar, the help line, the
// About dialog and the result window. What differs between the programs is
// passed in as their profile.
#pragma once

#include <array>
#include <string_view>

#include "vpi.h"

namespace common {

// Commands of the menu bar (menu resource 10005).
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

inline constexpr int about_dialog_id = 10000;
inline constexpr int about_ok_id = vpi::dialog_ok_id;

// Place and size of one About control, in dialog units.
struct dialog_box {
    int x, y, width, height;
};

// Everything in which the two programs' frames differ. Texts are Windows-1251.
struct program_profile {
    std::string_view application_name;
    std::string_view main_window_title;
    std::string_view request_command_text;  // menu text of command 10006
    std::string_view help_file;
    std::string_view result_window_title;
    std::string_view about_description;
    std::string_view about_line_3;  // static text 10003
    std::string_view about_line_4;  // static text 10004
    int about_width, about_height;
    // OK, then static texts 10001 to 10004.
    std::array<dialog_box, 5> about_controls;
};

// The menu bar and the About dialog built from a profile.
vpi::menu_resource main_menu(const program_profile& p);
vpi::dialog_resource about_dialog(const program_profile& p);

// The program's one entry point: puts its resources in use for the run, sets
// the library's attributes and runs the main window with task_win_eh until
// it is gone.
void program_goal(const program_profile& p, vpi::ehandler task_win_eh);

void tb_project_toolbar_Create(vpi::window parent);
void tb_help_line_Create(vpi::window parent);
void dlg_about_dialog_Create(vpi::window parent);
bool dlg_about_dialog_eh(vpi::window win, const vpi::event& e);

// The main-window handler both programs share; what differs is the request
// the command 10006 runs and how "Выход" empties the program's fact store.
struct main_window_parts {
    const program_profile& profile;
    bool (*request)(vpi::window win);  // not handled when the prompt is cancelled
    void (*empty_store)();
};
bool main_window_eh(vpi::window win, const vpi::event& e, const main_window_parts& parts);

// Opens one more result window with the program's title and the text.
void win_result_Create(vpi::window parent, std::string_view text, std::string_view title);
bool win_result_eh(vpi::window win, const vpi::event& e);

}  // namespace common
