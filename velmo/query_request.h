// The request of velmo: a line read from the prompt, its first word choosing
// a search, the end of the program or a rejection, its last word naming the
// enterprise to search for.
#pragma once

#include "vpi/vpi.h"

namespace velmo {

// The whole request command on the main window `win`: handled, or not handled
// when the prompt is cancelled or the line holds no word. An exit word ends
// the program from inside.
bool query_request(vpi::window win);

}  // namespace velmo
