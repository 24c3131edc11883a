// The runner carries out a script or refuses it: a line it cannot carry out,
// or an answer no prompt took, stops the run before the line does anything,
// names the line on the error stream and gives the runner's own exit code.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frame/frame.h"
#include "tests/support/transcript_runner.h"
#include "text/cp1251.h"

namespace {

using namespace vpi;

// Feeds whole scripts to scripted::run_transcript and compares the exit code, the transcript and
// the error text exactly. The program behind them is a stateless handler with two active commands,
// and run_script gives each script its own streams, so no case depends on another. One table holds
// scripts that must be refused, with what ran before the refusal; the other holds scripts that
// look doubtful but must be carried out.
constexpr common::program_profile profile{
    "runner_test",     "Проверка"_cp1251,  "Запрос"_cp1251,
    "runner_test.hlp", "Результат"_cp1251, "Описание"_cp1251,
    "Строка 3"_cp1251, "Строка 4"_cp1251,  {},
};

// Command 1 asks for a text, command 5 ends the program with code 3; the rest
// is left unhandled, so every command sent shows in the transcript.
bool task_win_eh(window, const event& e) {
    if (e.kind != e_menu) return not_handled;
    // Control does not come back from here, so a script with "menu 5" shows "exit 3" and no line
    // for a handled or unhandled command.
    if (e.menu_tag == 5) exit_program(3);
    if (e.menu_tag != 1) return not_handled;
    // An empty answer still has a value and counts as handled; a cancelled prompt has none and
    // counts as unhandled. That is how the transcript separates "answer" from "cancel".
    return dlg_GetStr("T", "P", "").has_value() ? handled : not_handled;
}

struct run {
    int code;
    std::string out, err;
};

// Uses no files or console: the script goes in as a string and both outputs come back as strings.
// The empty third argument leaves out the callback that could report program state.
run run_script(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = scripted::run_transcript(profile, task_win_eh, {}, in, out, err);
    return {code, out.str(), err.str()};
}

struct refused_case {
    const char* name;
    std::string script;
    std::string err;  // the refusal line
    std::string out;  // what ran before it
};

struct accepted_case {
    const char* name;
    std::string script;
    std::string out;
};

// What "menu 1" leaves when no answer is waiting: the prompt is cancelled and the command goes
// unhandled.
const std::string cancelled = "prompt \"T\" \"P\" \"\" -> cancel\nunhandled\n";

// Counts copies and not bytes: 70 copies of a Cyrillic letter are 70 characters but 140 bytes in
// UTF-8.
std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(transcript_runner, refuses_a_line_it_cannot_carry_out_before_it_acts) {
    const std::string refused = "transcript: line ";
    const refused_case cases[] = {
        {"unknown verb", "# a typo\nmneu 1\n", refused + "2: unknown verb: \"mneu 1\"\n", ""},
        {"missing number", "menu 1\nchild\n", refused + "2: missing command number: \"child\"\n", cancelled},
        {"argument to a verb without one", "cancel now\nmenu 1\n", refused + "1: extra argument: \"cancel now\"\n", ""},
        {"second number", "menu 1 2\n", refused + "1: extra argument: \"menu 1 2\"\n", ""},
        {"word for a number", "menu ten\n", refused + "1: not a command number: \"menu ten\"\n", ""},
        {"number with a tail", "child 1x\n", refused + "1: not a command number: \"child 1x\"\n", ""},
        {"zero", "menu 0\n", refused + "1: command number out of 1..65535: \"menu 0\"\n", ""},
        {"above the range", "menu 1\nchild 65536\n", refused + "2: command number out of 1..65535: \"child 65536\"\n",
         cancelled},
        {"beyond an int", "menu 99999999999\n", refused + "1: command number out of 1..65535: \"menu 99999999999\"\n",
         ""},
        {"answers no prompt took, the first named", "answer yes\ncancel\nmenu 2\n",
         refused + "1: no prompt took this answer: \"answer yes\"\n", "unhandled\n"},
        {"cancel no prompt took", "answer a\ncancel\nmenu 1\n", refused + "2: no prompt took this cancel: \"cancel\"\n",
         "prompt \"T\" \"P\" \"\" -> \"a\"\nhandled\n"},
        {"carriage returns end lines", "menu 1\rmneu\r", refused + "2: unknown verb: \"mneu\"\n", cancelled},
        {"long line cut at a letter", "ответ " + repeated("я", 70),
         refused + "1: unknown verb: \"ответ " + repeated("я", 54) + "\"...\n", ""},
        {"sixty characters in full", "mneu " + std::string(55, 'x'),
         refused + "1: unknown verb: \"mneu " + std::string(55, 'x') + "\"\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const run r = run_script(c.script);
        EXPECT_EQ(r.code, scripted::script_refused);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, c.out);  // the refused line did nothing, and no last line follows
    }
}

TEST(transcript_runner, carries_out_near_misses) {
    const std::string took_a = "prompt \"T\" \"P\" \"\" -> \"a\"\nhandled\n";
    // The limits from the accepting side: 65535 is still a command number, one blank after
    // "answer" is the separator and further ones belong to the text, and a missing final line
    // ending is no error. Once the program has ended, neither a bad line nor a leftover answer is
    // refused.
    const accepted_case cases[] = {
        {"answer alone is an empty answer", "answer\nmenu 1\n", "prompt \"T\" \"P\" \"\" -> \"\"\nhandled\nend\n"},
        {"blanks of an answer are kept", "answer  two  \nmenu 1\n",
         "prompt \"T\" \"P\" \"\" -> \" two  \"\nhandled\nend\n"},
        {"comments, empty and blank lines", "# menu 0\n\n   \nmenu 1\n", cancelled + "end\n"},
        {"CRLF endings", "answer a\r\nmenu 1\r\n", took_a + "end\n"},
        {"carriage returns alone", "answer a\rmenu 1\r", took_a + "end\n"},
        {"last line without an ending, top of the range", "menu 65535", "unhandled\nend\n"},
        {"blanks around a number", "menu  7 \n", "unhandled\nend\n"},
        {"nothing after the program's end is read", "menu 5\nmneu 0\nanswer x\n", "exit 3\n"},
        {"an answer may wait when the program ends", "answer x\nclose\n", "exit 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const run r = run_script(c.script);
        // The runner's own code, which is 0 even where the program ended with 3; that number
        // appears in the transcript instead.
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out);
    }
}

}  // namespace
