// velmo: a plain-Russian query interface to a small table of enterprises.
#include "velmo/velmo_profile.h"
#include "velmo/velmo_win.h"
#include "vpi/qt/qt_backend.h"

int main(int argc, char** argv) {
    vpiqt::qt_backend backend(argc, argv);
    vpi::set_backend(&backend);
    common::program_goal(velmo::profile, velmo::task_win_eh);
    return backend.exit_code();
}
