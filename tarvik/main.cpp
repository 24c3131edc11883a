// tarvik: the phrase parser on the Qt window library.
#include "frame/frame.h"
#include "tarvik/tarvik_profile.h"
#include "tarvik/tarvik_win.h"
#include "vpi/qt/qt_backend.h"

int main(int argc, char** argv) {
    vpiqt::qt_backend backend(argc, argv);
    vpi::set_backend(&backend);
    common::program_goal(tarvik::profile, tarvik::task_win_eh);
    return backend.exit_code();
}
