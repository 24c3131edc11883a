// The fixture of a program's end-to-end test on the real Qt window library,
// offscreen: runs the program through its start-up with the user of
// qt_user.h typing one line, and hands back the exit code.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>

#include "frame/frame.h"
#include "tests/support/qt_user.h"
#include "vpi/qt/qt_backend.h"

namespace qt_test {

class program_run : public ::testing::Test {
protected:
    program_run(const common::program_profile& profile, vpi::ehandler task_win_eh)
        : profile_(profile), task_win_eh_(std::move(task_win_eh)) {}

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // Runs the program with the user typing `line` (UTF-8); the exit code.
    int run(const char* line) {
        int argc = 0;
        vpiqt::qt_backend backend(argc, nullptr);
        vpi::set_backend(&backend);
        u = std::make_unique<user>(QString::fromUtf8(line));
        common::program_goal(profile_, task_win_eh_);
        vpi::set_backend(nullptr);
        EXPECT_FALSE(u->gave_up);
        return backend.exit_code();
    }

    std::unique_ptr<user> u;  // what the user saw, once run() has returned

private:
    const common::program_profile& profile_;
    vpi::ehandler task_win_eh_;
};

}  // namespace qt_test
