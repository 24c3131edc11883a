// Ten thousand requests in a row for each program, every outcome mixed in:
// the fact store and the open result windows stay exactly what they must.
// Under the sanitizer build LeakSanitizer checks that nothing leaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/frame.h"
#include "tarvik/dictionary.h"
#include "tarvik/tarvik_win.h"
#include "text/cp1251.h"
#include "velmo/enterprise_table.h"
#include "velmo/velmo_win.h"
#include "vpi/scripted/scripted_backend.h"

namespace {

struct step {
    std::string_view line;  // Windows-1251
    bool cancel;
    // How many result windows this request must add; the tests sum it into the number they expect
    // to be open.
    int windows_opened;
};

class soak : public ::testing::Test {
protected:
    void start(vpi::ehandler task_win_eh) {
        vpi::set_backend(&backend);
        backend.init({}, std::move(task_win_eh), vpi::no_menu, "", "");
    }
    // The registered pointer refers to a member of this fixture, so it is withdrawn before that
    // member is destroyed.
    void TearDown() override { vpi::set_backend(nullptr); }

    // Queues the reply before sending the command, because the prompt asks for it while the
    // handler is still running. A cancelled step ignores its `line`. The result is false once the
    // program has ended.
    bool request(const step& s) {
        if (s.cancel)
            backend.queue_cancel();
        else
            backend.queue_answer(std::string(s.line));
        return backend.send_main(vpi::event::menu(common::cmd_request));
    }

    scripted::scripted_backend backend{nullptr};
};

TEST_F(soak, ten_thousand_phrase_requests) {
    start(tarvik::task_win_eh);
    const std::vector<step> steps = {
        {"он задает время"_cp1251, false, 1},
        {"работающий регулируемый стабилизатор стабилизирует напряжение"_cp1251, false, 1},
        {"он задает часы"_cp1251, false, 0},  // missing word
        {" он задает время"_cp1251, false, 0},
        {"он задает"_cp1251, false, 0},  // rejected
        {""_cp1251, false, 0},
        {"", true, 0},
        {"монитор он задает время"_cp1251, false, 1},
    };
    std::size_t windows = 0, notes = 0;
    backend.set_observer([&](std::string_view effect, std::string_view) { notes += effect == "note"; });
    for (int i = 0; i < 10000; ++i) {
        // 10,000 requests are 1,250 full rounds of the eight steps. Three steps of a round are
        // accepted, which gives the 3,750 phrases counted after the loop.
        const step& s = steps[static_cast<std::size_t>(i) % steps.size()];
        ASSERT_TRUE(request(s));
        windows += static_cast<std::size_t>(s.windows_opened);
        // The six counts must be the same after accepted, rejected and cancelled requests alike.
        // Checking inside the loop names the first request that leaves a fact behind or loses one.
        ASSERT_EQ(tarvik::store().counts(), (std::vector<std::size_t>{9, 2, 4, 2, 1, 1})) << "request " << i;
        ASSERT_EQ(backend.open_result_windows(), windows) << "request " << i;
        // The count grows by at most one per request, so it is cut at exactly 200, first at
        // request 529: 66 rounds open 198 windows and the next two steps one each. The local count
        // must go back to zero together with the backend's, or the next comparison fails.
        if (windows >= 200) {  // the user tidies up now and then
            backend.close_result_windows();
            windows = 0;
        }
    }
    EXPECT_EQ(notes, 2u * 3750u);  // two boxes for each of the 3,750 accepted phrases
    ASSERT_TRUE(backend.send_main(vpi::event::menu(common::cmd_exit)) == false);
    EXPECT_EQ(tarvik::store().counts(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0}));
}

TEST_F(soak, ten_thousand_queries) {
    start(velmo::task_win_eh);
    const std::vector<step> steps = {
        {"Найти Квант"_cp1251, false, 1},
        {"найти квант?"_cp1251, false, 0},  // not found
        {"квант"_cp1251, false, 0},         // unknown command word
        {" найти квант"_cp1251, false, 0},
        {"выдать сведения о предприятии Новтрак"_cp1251, false, 1},
        {""_cp1251, false, 0},  // no word: not handled, the records stay
        {"", true, 0},
        {"вывести старорусприбор"_cp1251, false, 1},
    };
    std::size_t windows = 0;
    for (int i = 0; i < 10000; ++i) {
        const step& s = steps[static_cast<std::size_t>(i) % steps.size()];
        ASSERT_TRUE(request(s));
        windows += static_cast<std::size_t>(s.windows_opened);
        // The handler loads the four records before it prompts and leaves early, without clearing
        // them, on a cancel or an empty line. The count then stays at 4 instead of growing to 8,
        // because the next request erases the store first.
        const bool left_loaded = s.cancel || s.line.empty();
        ASSERT_EQ(velmo::store().counts()[0], left_loaded ? 4u : 0u) << "request " << i;
        ASSERT_EQ(backend.open_result_windows(), windows) << "request " << i;
        if (windows >= 200) {
            backend.close_result_windows();
            windows = 0;
        }
    }
    // "выход" starts with "вых" and is no search word, so the handler ends the program with code
    // 0.
    backend.queue_answer(std::string("выход"_cp1251));
    EXPECT_FALSE(backend.send_main(vpi::event::menu(common::cmd_request)));
    EXPECT_EQ(backend.exit_code(), 0);
}

}  // namespace
