// tarvik-transcript: runs an event script (standard input) against tarvik's
// main-window handler through the scripted window library and prints the
// transcript.
#include <iostream>

#include "tarvik/dictionary.h"
#include "tarvik/tarvik_profile.h"
#include "tarvik/tarvik_win.h"
#include "tests/support/transcript_runner.h"

int main() {
    return scripted::run_transcript(
        tarvik::profile, tarvik::task_win_eh, [] { return tarvik::store().counts(); }, std::cin, std::cout, std::cerr);
}
