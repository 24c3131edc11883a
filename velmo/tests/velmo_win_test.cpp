// What the transcripts cannot show: the store once the program has ended.
#include "velmo/velmo_win.h"

#include <gtest/gtest.h>

#include <sstream>

#include "frame/frame.h"
#include "text/cp1251.h"
#include "velmo/enterprise_table.h"
#include "vpi/scripted/scripted_backend.h"

namespace velmo {
namespace {

// Sends events straight to task_win_eh through a scripted backend, without program_goal, so the
// store can be inspected between events.
class velmo_main_window : public ::testing::Test {
protected:
    void SetUp() override {
        erase();
        vpi::set_backend(&backend);
        backend.init({}, task_win_eh, vpi::res_menu(common::menu_resource_id), "velmo_win", "velmo");
    }
    // The global backend pointer is reset before the `backend` member it refers to is destroyed.
    void TearDown() override {
        vpi::set_backend(nullptr);
        erase();
    }
    std::size_t facts() const { return store().counts().at(0); }

    // Declared before `backend`, which keeps its address: members are destroyed in reverse order,
    // so the stream outlives its user.
    std::ostringstream transcript;
    scripted::scripted_backend backend{&transcript};
};

TEST_F(velmo_main_window, exit_after_a_cancelled_request_empties_the_store) {
    backend.queue_cancel();
    EXPECT_TRUE(backend.send_main(vpi::event::menu(common::cmd_request)));
    // Cancelling leaves the four loaded records in place; removing them falls to the exit command.
    EXPECT_EQ(facts(), 4u);
    EXPECT_FALSE(backend.send_main(vpi::event::menu(common::cmd_exit)));
    EXPECT_TRUE(backend.ended());
    EXPECT_EQ(backend.exit_code(), 0);
    EXPECT_EQ(facts(), 0u);
}

TEST_F(velmo_main_window, exit_closes_the_result_windows) {
    backend.queue_answer(std::string("найти квант"_cp1251));
    backend.queue_answer(std::string("найти планета"_cp1251));
    backend.send_main(vpi::event::menu(common::cmd_request));
    backend.send_main(vpi::event::menu(common::cmd_request));
    // Each answered request opens a window of its own, and the second does not replace the first.
    EXPECT_EQ(backend.open_result_windows(), 2u);
    backend.send_main(vpi::event::menu(common::cmd_exit));
    EXPECT_EQ(backend.open_result_windows(), 0u);
}

}  // namespace
}  // namespace velmo
