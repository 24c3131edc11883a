#include "tarvik/tarvik_win.h"

#include "frame/frame.h"
#include "tarvik/dictionary.h"
#include "tarvik/phrase_request.h"
#include "tarvik/tarvik_profile.h"

namespace tarvik {

bool task_win_eh(vpi::window win, const vpi::event& e) {
    // Built on the first call, then reused.
    static const common::main_window_parts parts{profile, phrase_request, clear_database};
    return common::main_window_eh(win, e, parts);
}

}  // namespace tarvik
