// velmo-transcript: runs velmo's main window on an event script read from
// standard input and prints what the user would see.
#include <iostream>

#include "tests/support/transcript_runner.h"
#include "velmo/enterprise_table.h"
#include "velmo/velmo_profile.h"
#include "velmo/velmo_win.h"

int main() {
    return scripted::run_transcript(
        velmo::profile, velmo::task_win_eh, [] { return velmo::store().counts(); }, std::cin, std::cout, std::cerr);
}
