#include "velmo_win.h"

#include "enterprise_table.h"
#include "frame.h"
#include "query_request.h"
#include "velmo_profile.h"

namespace velmo {

bool task_win_eh(vpi::window win, const vpi::event& e) {
    switch (e.kind) {
    case vpi::e_create:
        common::tb_project_toolbar_Create(win);
        common::tb_help_line_Create(win);
        vpi::MSG_CREATE(100);  // made as in tarvik; velmo writes nothing to it
        return vpi::handled;
    case vpi::e_menu:
        switch (e.menu_tag) {
        case common::cmd_request:
            return query_request(win);
        case common::cmd_help:
            vpi::vpi_ShowHelp(profile.help_file);
            return vpi::handled;
        case common::cmd_about:
            common::dlg_about_dialog_Create(win);
            return vpi::handled;
        case common::cmd_exit:
            vpi::win_Destroy(win);
            erase();  // what a cancelled request left behind
            return vpi::handled;
        default:
            return vpi::not_handled;
        }
    case vpi::e_size:
        vpi::toolbar_resize(win);
        vpi::msg_Resize(win);
        return vpi::handled;
    default:
        return vpi::not_handled;
    }
}

}  // namespace velmo
