// The main-window handler of tarvik.
#pragma once

#include "vpi/vpi.h"

namespace tarvik {

// Builds the frame on creation, runs a phrase request, opens the help file or
// the About dialog, ends the program on "Выход" and lays the bars out again
// on a size change. Every other event is left to the window library.
bool task_win_eh(vpi::window win, const vpi::event& e);

}  // namespace tarvik
