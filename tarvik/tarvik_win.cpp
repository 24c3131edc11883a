#include "tarvik_win.h"

#include "dictionary.h"
#include "frame.h"
#include "phrase_request.h"
#include "tarvik_profile.h"

namespace tarvik {

bool task_win_eh(vpi::window win, const vpi::event& e) {
    static const common::main_window_parts parts{profile, phrase_request, clear_database};
    return common::main_window_eh(win, e, parts);
}

}  // namespace tarvik
