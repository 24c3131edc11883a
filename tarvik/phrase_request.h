// One request of tarvik: from the command "Синтаксический анализ" to the
// parse tree in a new result window.
#pragma once

#include "vpi/vpi.h"

namespace tarvik {

// The request command: reloads the dictionary, asks for a phrase and analyses
// it. Not handled when the prompt is cancelled.
bool phrase_request(vpi::window win);

}  // namespace tarvik
