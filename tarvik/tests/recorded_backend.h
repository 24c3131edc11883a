// A fixture base for tarvik's unit tests: the scripted window library set up
// to record what the logic shows, in transcript lines (UTF-8).
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "vpi/scripted/scripted_backend.h"

class recorded_backend : public ::testing::Test {
protected:
    void SetUp() override { vpi::set_backend(&backend_); }
    void TearDown() override { vpi::set_backend(nullptr); }

    // The transcript lines written so far; clears them.
    std::string shown() {
        backend_.flush();
        std::string text = out_.str();
        out_.str({});
        return text;
    }

private:
    std::ostringstream out_;
    scripted::scripted_backend backend_{&out_};
};
