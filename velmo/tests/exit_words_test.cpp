// Exit words and their near-misses, a request line each. An exit word ends
// velmo at the prompt with exit code 0: nothing more is shown, the request
// goes no further and no later event is handled. A near-miss is a command
// word like any other.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "text/cp1251.h"
#include "velmo/enterprise_table.h"
#include "velmo/velmo_profile.h"
#include "velmo/velmo_win.h"
#include "vpi/scripted/scripted_backend.h"

namespace velmo {
namespace {

// What velmo did with one request line, and with the user's next steps:
// "О программе" and a search.
struct run_result {
    std::string transcript;  // UTF-8, from the prompt on
    bool ended = false;
    int exit_code = -1;
    std::optional<bool> request;  // empty when the handler never returned
    std::size_t facts_after_request = 0;
    bool next_steps_taken = false;
};

run_result run_request(const std::string& utf8_line) {
    std::ostringstream out;
    scripted::scripted_backend backend(&out);
    run_result r;
    backend.set_event_source([&](scripted::scripted_backend& b) {
        b.queue_answer(cp1251::to_cp1251(utf8_line));
        b.send_main(vpi::event::menu(common::cmd_request));
        r.request = b.last_result();
        r.facts_after_request = store().counts().at(0);
        b.queue_answer(std::string("найти квант"_cp1251));
        const bool about = b.send_main(vpi::event::menu(common::cmd_about));
        const bool search = b.send_main(vpi::event::menu(common::cmd_request));
        r.next_steps_taken = about && search;
    });
    vpi::set_backend(&backend);
    common::program_goal(profile, task_win_eh);
    backend.flush();
    vpi::set_backend(nullptr);
    erase();
    r.ended = backend.ended();
    r.exit_code = backend.exit_code();
    const std::string all = out.str();
    const std::size_t prompt = all.find("prompt ");
    r.transcript = prompt == std::string::npos ? all : all.substr(prompt);
    return r;
}

std::string prompt_line(const std::string& line) {
    return "prompt \"Предприятия Новгородской обрасти\" \"Введите Ваш запрос : \" \"Название предприятия\" -> \"" +
           line + "\"\n";
}

std::vector<std::string> rejected(const std::string& word) {
    return {"error \"Введенное Вами ключевое слово : " + word + " не известно системе.Повторите запрос.\""};
}

struct exit_case {
    std::string line;
    bool ends;
    std::vector<std::string> shown;  // after the prompt, when the program goes on
};

const exit_case cases[] = {
    // Exit words: the first word begins with "вых" or "вый", or is "exit" or
    // "quit", in any case.
    {"выход", true, {}},
    {"Выйти", true, {}},
    {"ВЫХОДИТЬ", true, {}},
    {"вых", true, {}},
    {"вый", true, {}},
    {"exit", true, {}},
    {"EXIT", true, {}},
    {"Quit", true, {}},
    {"exit!", true, {}},  // the mark is a delimiter
    {"quit.", true, {}},
    {"выход найти квант", true, {}},  // the first word decides
    {"exit now", true, {}},

    // Near-misses.
    {"вы", false, rejected("вы")},  // shorter than the prefix
    {"вход", false, rejected("вход")},
    {"вызов", false, rejected("вызов")},
    {"вывод", false, rejected("вывод")},  // neither an exit nor a search prefix
    {"выx", false, rejected("выx")},      // a Latin x
    {"ехit", false, rejected("ехit")},    // a Cyrillic е and х
    {"exi", false, rejected("exi")},
    {"exits", false, rejected("exits")},  // "exit" and "quit" are whole words
    {"Exited", false, rejected("exited")},
    {"QUITTING", false, rejected("quitting")},
    {"exit?", false, rejected("exit?")},      // the question mark belongs to the word
    {" выход", false, rejected("")},          // a leading delimiter: the command word is empty
    {"\tвыход", false, rejected("\tвыход")},  // so does a tab
    {"найти квант выход",
     false,  // the last word is the search key
     {"note \"Введены ключевые слова : \" \"   найти   выход\"",
      "error \"Информация о предприятии : выход отсутствует в БД \""}},
};

TEST(exit_words, end_the_program_at_once_and_their_near_misses_are_command_words_like_any_other) {
    for (const exit_case& c : cases) {
        SCOPED_TRACE(c.line);
        const run_result r = run_request(c.line);
        std::string expected = prompt_line(c.line);
        if (c.ends) {
            EXPECT_EQ(r.transcript, expected) << "nothing after the prompt, and no later step shows anything";
            EXPECT_TRUE(r.ended);
            EXPECT_EQ(r.exit_code, 0);
            EXPECT_EQ(r.request, std::nullopt) << "the handler never returned";
            EXPECT_EQ(r.facts_after_request, 4u) << "the request went no further: its records were not removed";
            EXPECT_FALSE(r.next_steps_taken);
        } else {
            for (const std::string& line : c.shown) expected += line + "\n";
            expected += "handled\n";
            EXPECT_EQ(r.transcript.substr(0, expected.size()), expected);
            EXPECT_FALSE(r.ended);
            EXPECT_EQ(r.request, std::optional<bool>(vpi::handled));
            EXPECT_EQ(r.facts_after_request, 0u);
            EXPECT_TRUE(r.next_steps_taken);
        }
    }
}

}  // namespace
}  // namespace velmo
