// The main window of velmo.
#pragma once

#include "vpi/vpi.h"

namespace velmo {

bool task_win_eh(vpi::window win, const vpi::event& e);

}  // namespace velmo
