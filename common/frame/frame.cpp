/*
 * Builds the application frame from a profile and answers its events. program_goal fills a
 * resource table and hands the caller's handler to vpi_Init; main_window_eh then creates the bars
 * and the message pane on e_create, and afterwards turns menu tags into actions. Toolbar buttons
 * carry the same kind of command tags, so both routes meet in one switch. Result windows pass
 * commands that are not the editor's own up to their parent.
 */
#include "frame/frame.h"

#include <string>

#include "text/cp1251.h"

namespace common {

using namespace vpi;

vpi::menu_resource main_menu(const program_profile& p) {
    return {{
        {cmd_request, std::string(p.request_command_text)},
        {cmd_about, std::string("О программе"_cp1251)},
        {cmd_exit, std::string("Выход"_cp1251)},
    }};
}

vpi::dialog_resource about_dialog(const program_profile& p) {
    const about_layout& l = p.about;
    // Copies the profile's string_view into a string, so the control owns its text.
    auto text = [](int id, const dialog_box& b, std::string_view t) {
        return control_resource{id, control_kind::centred_text, b.x, b.y, b.width, b.height, std::string(t)};
    };
    return {std::string("О программе"_cp1251),
            about_x,
            about_y,
            l.width,
            l.height,
            {
                {about_ok_id, control_kind::default_push_button, l.ok.x, l.ok.y, l.ok.width, l.ok.height, "OK"},
                text(about_description_id, l.description, p.about_description),
                text(about_version_id, l.version, "Version 1.0"),
                text(about_line_3_id, l.line_3, p.about_line_3),
                text(about_line_4_id, l.line_4, p.about_line_4),
            }};
}

void program_goal(const program_profile& p, vpi::ehandler task_win_eh) {
    resource_table resources;
    resources.add_menu(menu_resource_id, main_menu(p));
    resources.add_dialog(about_dialog_id, about_dialog(p));
    // The About dialog is looked up by id while the main window runs, so the table must be in use
    // until vpi_Init returns. Being declared after the table, this object is also destroyed before
    // it.
    const resources_in_use in_use(resources);
    vpi_SetAttrVal(attr_mdi_frame, 1);
    vpi_SetAttrVal(attr_3d_controls, 1);
    vpi_Init({flag_sizing_border, flag_caption, flag_close_box, flag_maximize, flag_minimize, flag_clip_siblings},
             std::move(task_win_eh), res_menu(menu_resource_id), p.application_name, p.main_window_title);
}

std::vector<vpi::toolbar_entry> project_toolbar_entries() {
    auto button = [](const toolbar_button& b) {
        return tb_button{b.tag, pushb, b.released, b.pressed, b.released, std::string(b.text), 1, 1};
    };
    // Binds by position: reordering toolbar_buttons without reordering these names would put
    // buttons in the wrong groups, and adding a tenth stops the build.
    const auto& [new_file, open, save, undo, redo, cut, copy, paste, help] = toolbar_buttons;
    return {
        button(new_file), button(open), button(save),   tb_separator{},  // files
        button(undo),     button(redo), tb_separator{},                  // editing
        button(cut),      button(copy), button(paste),  tb_separator{},  // the clipboard
        tb_separator{},   button(help),
    };
}

void tb_project_toolbar_Create(vpi::window parent) {
    TOOLBAR_CREATE(tb_top, bar_colour, parent, project_toolbar_entries());
}

void tb_help_line_Create(vpi::window parent) {
    TOOLBAR_CREATE(tb_bottom, bar_colour, parent,
                   {tb_text{tag_help_line, tb_context, help_line_width, 0, family_arial, help_line_points, 0, ""}});
}

void dlg_about_dialog_Create(vpi::window parent) {
    // Finds the dialog by its id in the table program_goal put in use, so it works only during
    // that run.
    win_CreateResDialog(parent, modal_dialog, about_dialog_id, dlg_about_dialog_eh, 0);
}

// Only the OK button closes the dialog here; every other event is reported as not handled.
bool dlg_about_dialog_eh(vpi::window win, const vpi::event& e) {
    if (e.kind == e_control && e.control_id == about_ok_id) {
        win_Destroy(win);
        return handled;
    }
    return not_handled;
}

bool main_window_eh(vpi::window win, const vpi::event& e, const main_window_parts& parts) {
    switch (e.kind) {
    case e_create:
        tb_project_toolbar_Create(win);
        tb_help_line_Create(win);
        MSG_CREATE(message_pane_lines);
        return handled;
    case e_menu:
        switch (e.menu_tag) {
        case cmd_request:
            // The request's own answer is passed on, so a cancelled prompt counts as not handled.
            return parts.request(win);
        case cmd_help:
            vpi_ShowHelp(parts.profile.help_file);
            return handled;
        case cmd_about:
            dlg_about_dialog_Create(win);
            return handled;
        case cmd_exit:
            win_Destroy(win);
            // Runs after the window is destroyed, so nothing from here on may use win.
            parts.empty_store();
            return handled;
        default:  // the toolbar's other buttons among them
            return not_handled;
        }
    case e_size:
        toolbar_resize(win);
        msg_Resize(win);
        return handled;
    default:
        return not_handled;
    }
}

namespace {

bool win_result_eh(vpi::window win, const vpi::event& e) {
    switch (e.kind) {
    case e_create:
        return handled;
    case e_menu:
        // The editor's own pop-up commands stay with the editor.
        if (e.menu_tag >= editor_first_command && e.menu_tag <= editor_last_command) return not_handled;
        // The parent's handler receives its own window, so cmd_exit chosen here destroys the
        // parent, not just this result window. The parent's answer is dropped: even a cancelled
        // request counts as handled.
        win_SendEvent(win_GetParent(win), e);
        return handled;
    case e_size:
        toolbar_resize(win);
        return handled;
    default:
        return not_handled;
    }
}

}  // namespace

// Takes the text before the title, while edit_Create wants the title first; both are string_views,
// so a swap would compile unnoticed.
void win_result_Create(vpi::window parent, std::string_view text, std::string_view title) {
    // Built on the first call and shared by all later result windows.
    static const std::vector<int> flags{flag_sizing_border, flag_caption,       flag_maximize,      flag_minimize,
                                        flag_close_box,     flag_clip_siblings, flag_clip_children, flag_hscroll};
    const font f = font_Create(family_system, {}, result_window_points);
    edit_Create(document_window, result_window_rect, title, no_menu, parent, flags, f, false, true, text, 1,
                win_result_eh);
}

}  // namespace common
