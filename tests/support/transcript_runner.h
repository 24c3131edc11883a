// The transcript runner's machinery: reads an event script (UTF-8) from `in`,
// drives a program's real main-window handler through the scripted backend
// and writes the transcript (UTF-8) to `out`.
//
// A script line is `answer [text]`, `cancel`, `facts`, `size`, `close`,
// `menu N` or `child N` (N in 1..65535), a `#` comment or empty. Lines end
// in "\n", "\r\n" or a carriage return alone.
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

// The runner's own exit code for a script it cannot carry out (sysexits'
// EX_DATAERR). A program's exit code is never the runner's: it stands in the
// transcript's last line.
inline constexpr int script_refused = 65;

// Runs the program through its program_goal (registering its resources and
// calling vpi_Init) with the script's events, and returns 0. A line it cannot
// carry out, or an answer or cancel that no prompt took by the end of a
// script that leaves the program running, stops the run: one line naming the
// script's line goes to `err`, the transcript gets no last line, and the
// result is script_refused. Lines after the program's end are not read.
int run_transcript(const common::program_profile& profile, vpi::ehandler task_win_eh, fact_counter facts,
                   std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace scripted
