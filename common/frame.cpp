/*
 * Builds the frame the programs share: menu, About box, toolbar, help line and result windows,
 * with the event handling that joins them. What differs between programs comes in through the
 * profile and the parts. program_goal registers the resources and starts the window library with
 * the program's own handler; main_window_eh then creates the bars and message pane on e_create and
 * turns menu tags into actions. Result windows pass menu commands up to their parent.
 */
#include "frame.h"

#include <string>

#include "cp1251.h"

namespace common {

using namespace vpi;

vpi::menu_resource main_menu(const program_profile& p) {
    return {{
        {cmd_request, std::string(p.request_command_text)},
        {cmd_about, std::string("О программе"_cp1251)},
        {cmd_exit, std::string("Выход"_cp1251)},
    }};
}

// The box at index 0 places the OK button and indexes 1 to 4 the text lines in order, so a profile
// must supply at least five boxes in that order.
vpi::dialog_resource about_dialog(const program_profile& p) {
    const auto& c = p.about_controls;
    auto text = [](int id, const dialog_box& b, std::string_view t) {
        return control_resource{id, control_kind::centred_text, b.x, b.y, b.width, b.height, std::string(t)};
    };
    return {std::string("О программе"_cp1251),
            122,
            26,
            p.about_width,
            p.about_height,
            {
                {about_ok_id, control_kind::default_push_button, c[0].x, c[0].y, c[0].width, c[0].height, "OK"},
                text(10001, c[1], p.about_description),
                text(10002, c[2], "Version 1.0"),
                text(10003, c[3], p.about_line_3),
                text(10004, c[4], p.about_line_4),
            }};
}

void program_goal(const program_profile& p, vpi::ehandler task_win_eh) {
    resource_table resources;
    resources.add_menu(menu_resource_id, main_menu(p));
    resources.add_dialog(about_dialog_id, about_dialog(p));
    // Declared after the filled table, so it is destroyed before it; both outlive the vpi_Init
    // call below.
    const resources_in_use in_use(resources);
    vpi_SetAttrVal(attr_mdi_frame, 1);
    vpi_SetAttrVal(attr_3d_controls, 1);
    vpi_Init({flag_sizing_border, flag_caption, flag_close_box, flag_maximize, flag_minimize, flag_clip_siblings},
             std::move(task_win_eh), res_menu(menu_resource_id), p.application_name, p.main_window_title);
}

void tb_project_toolbar_Create(vpi::window parent) {
    // The released picture's number is passed twice, so the third state looks like the released
    // one: cmd_new gets 10026, 10025, 10026. The text holds the tip before the semicolon and the
    // help-line text after it.
    auto button = [](int tag, int released, int pressed, const char* text) {
        return tb_button{tag, pushb, released, pressed, released, text, 1, 1};
    };
    TOOLBAR_CREATE(tb_top, 0xC0C0C0, parent,
                   {
                       button(cmd_new, 10026, 10025, "New;New file"),
                       button(cmd_open, 10024, 10023, "Open;Open file"),
                       button(cmd_save, 10022, 10021, "Save;File save"),
                       tb_separator{},
                       button(cmd_undo, 10018, 10017, "Undo;Undo"),
                       button(cmd_redo, 10016, 10015, "Redo;Redo"),
                       tb_separator{},
                       button(cmd_cut, 10014, 10013, "Cut;Cut to clipboard"),
                       button(cmd_copy, 10012, 10011, "Copy;Copy to clipboard"),
                       button(cmd_paste, 10010, 10009, "Paste;Paste from clipboard"),
                       tb_separator{},
                       tb_separator{},
                       button(cmd_help, 10020, 10019, "Help;Help"),
                   });
}

void tb_help_line_Create(vpi::window parent) {
    TOOLBAR_CREATE(tb_bottom, 0xC0C0C0, parent, {tb_text{tag_help_line, tb_context, 452, 0, family_arial, 10, 0, ""}});
}

void dlg_about_dialog_Create(vpi::window parent) {
    win_CreateResDialog(parent, modal_dialog, about_dialog_id, dlg_about_dialog_eh, 0);
}

// Only the OK button closes the box; every other event is reported as not handled.
bool dlg_about_dialog_eh(vpi::window win, const vpi::event& e) {
    if (e.kind == e_control && e.control_id == about_ok_id) {
        win_Destroy(win);
        return handled;
    }
    return not_handled;
}

// The result tells the caller whether the event was dealt with; for a request it is whatever
// parts.request returns.
bool main_window_eh(vpi::window win, const vpi::event& e, const main_window_parts& parts) {
    switch (e.kind) {
    case e_create:
        tb_project_toolbar_Create(win);
        tb_help_line_Create(win);
        MSG_CREATE(100);
        return handled;
    case e_menu:
        switch (e.menu_tag) {
        case cmd_request:
            return parts.request(win);
        case cmd_help:
            vpi_ShowHelp(parts.profile.help_file);
            return handled;
        case cmd_about:
            dlg_about_dialog_Create(win);
            return handled;
        case cmd_exit:
            // The store is emptied after the window is destroyed, so empty_store must not depend
            // on the window.
            win_Destroy(win);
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

void win_result_Create(vpi::window parent, std::string_view text, std::string_view title) {
    // Built on the first call and reused for each later result window.
    static const std::vector<int> flags{flag_sizing_border, flag_caption, flag_maximize,      flag_minimize,
                                        flag_close_box,     flag_clip_siblings, flag_clip_children, flag_hscroll};
    const font f = font_Create(family_system, {}, 10);
    edit_Create(document_window, rct{100, 80, 440, 240}, title, no_menu, parent, flags, f, false, true, text, 1,
                win_result_eh);
}

bool win_result_eh(vpi::window win, const vpi::event& e) {
    switch (e.kind) {
    case e_create:
        return handled;
    case e_menu:
        // The editor's own pop-up commands stay with the editor.
        if (e.menu_tag >= editor_first_command && e.menu_tag <= editor_last_command) return not_handled;
        // The parent's answer is dropped: a forwarded command counts as handled here even if the
        // parent did not handle it. Both ends of the editor's range are excluded above, so those
        // tags never reach the parent from here.
        win_SendEvent(win_GetParent(win), e);
        return handled;
    case e_size:
        toolbar_resize(win);
        return handled;
    default:
        return not_handled;
    }
}

}  // namespace common
