// The programs' QApplication, made so that a missing display is one clear
// line on standard error and exit code 1, not Qt's abort.
#pragma once

#include <QApplication>
#include <memory>

namespace vpiqt {

// Makes the QApplication; when no display can be opened (none named by
// DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or a -platform or -display
// argument, or the one named fails), prints
//   <program>: no display to open the window on; set DISPLAY, or QT_QPA_PLATFORM=offscreen
// and ends the process with exit code 1. The program is named by argv[0].
std::unique_ptr<QApplication> open_application(int& argc, char** argv);

}  // namespace vpiqt
