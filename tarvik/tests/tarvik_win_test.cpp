// What the transcripts cannot show: the dictionary after the program ends.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "frame/frame.h"
#include "tarvik/dictionary.h"
#include "tarvik/tarvik_profile.h"
#include "tarvik/tarvik_win.h"
#include "vpi/scripted/scripted_backend.h"

namespace {

using counts = std::vector<std::size_t>;
// The state after exactly one load; a second load on top would double each number.
const counts loaded{9, 2, 4, 2, 1, 1};
const counts empty{0, 0, 0, 0, 0, 0};

// Runs tarvik on the scripted backend with the given user actions; returns
// the transcript.
std::string run(const std::function<void(scripted::scripted_backend&)>& actions) {
    // Declared before the backend, which writes to it through the pointer, so it is destroyed
    // after it.
    std::ostringstream out;
    scripted::scripted_backend backend(&out);
    vpi::set_backend(&backend);
    // The actions must be in place before program_goal, because they run inside that call.
    backend.set_event_source(actions);
    common::program_goal(tarvik::profile, tarvik::task_win_eh);
    // Flushed before out is read, so that the transcript is complete.
    backend.flush();
    vpi::set_backend(nullptr);
    return out.str();
}

TEST(main_window, exit_after_a_cancelled_request_empties_the_dictionary) {
    counts after_cancel, after_exit;
    const std::string transcript = run([&](scripted::scripted_backend& b) {
        // The answer is queued first, so that it is waiting when the request command asks for a
        // phrase.
        b.queue_cancel();
        b.send_main(vpi::event::menu(common::cmd_request));
        // Read between the two events: once the exit command has run, the loaded state is gone.
        after_cancel = tarvik::store().counts();
        b.send_main(vpi::event::menu(common::cmd_exit));
        after_exit = tarvik::store().counts();
    });
    EXPECT_EQ(after_cancel, loaded);
    EXPECT_EQ(after_exit, empty);
    // The three lines must follow each other directly and in this order; the full transcript is
    // printed on failure.
    EXPECT_NE(transcript.find("unhandled\ndestroy\nhandled\n"), std::string::npos) << transcript;
}

TEST(main_window, the_close_box_leaves_the_dictionary_loaded) {
    counts after_close;
    run([&](scripted::scripted_backend& b) {
        b.queue_cancel();
        b.send_main(vpi::event::menu(common::cmd_request));
        b.close_main();
        after_close = tarvik::store().counts();
    });
    EXPECT_EQ(after_close, loaded);
    // The store outlives the program run, so the 19 words would still be there for the next test
    // and its load would add to them.
    tarvik::clear_database();
}

}  // namespace
