#include "velmo/velmo_win.h"

#include "frame/frame.h"
#include "velmo/enterprise_table.h"
#include "velmo/query_request.h"
#include "velmo/velmo_profile.h"

namespace velmo {

// The message pane is made as in tarvik; velmo writes nothing to it. "Выход"
// removes what a request that was not handled left in the store.
bool task_win_eh(vpi::window win, const vpi::event& e) {
    static const common::main_window_parts parts{profile, query_request, erase};
    return common::main_window_eh(win, e, parts);
}

}  // namespace velmo
