// The transcript runner's machinery: reads an event script (UTF-8) from `in`,
// drives a program's real main-window handler through the scripted backend
// and writes the transcript (UTF-8) to `out`.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <vector>

#include "frame/frame.h"

namespace scripted {

// Number of facts of each kind of the program's store, in declaration order.
using fact_counter = std::function<std::vector<std::size_t>()>;

// Runs the program through its program_goal (registering its resources and
// calling vpi_Init) with the script's events. Returns the exit code (0).
int run_transcript(const common::program_profile& profile, vpi::ehandler task_win_eh, fact_counter facts,
                   std::istream& in, std::ostream& out);

}  // namespace scripted
