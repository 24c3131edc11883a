// The window library's contract: the same program, driven by the same user
// steps, shows the same on every backend. The golden transcripts prove only
// what the scripted backend does; each row here holds both backends to one
// outcome, so that neither can drift from the other unseen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/contract/backend_drivers.h"
#include "vpi/backend.h"

namespace contract {
namespace {

using namespace std::string_view_literals;

// One case of the contract: each driver gets the same steps, and its outcome must equal `expected`
// in full. The name becomes part of the test's name, so it must be unique, in ASCII letters,
// digits and underscores.
struct row {
    const char* name;
    std::vector<user_step> steps;
    outcome expected;
};

// GoogleTest picks this up by the argument's type; without it a row would be printed as the bytes
// of the struct.
void PrintTo(const row& r, std::ostream* os) { *os << r.name; }

// Every run begins with the main window's e_create.
std::vector<std::string> after_start(std::vector<std::string> lines) {
    lines.insert(lines.begin(), {"main create", "main create -> handled"});
    return lines;
}

// The program is still up after the last step, with `documents` document windows open at that
// moment. The empty last field makes a run that got stuck fail, even if its trace matches.
outcome running(std::vector<std::string> lines, int documents = 0) {
    return {after_start(std::move(lines)), documents, false, 0, {}};
}

// The program ended itself. No document outlives that, so the count is 0 however many were opened;
// `code` is 0 when the main window was destroyed.
outcome ended(std::vector<std::string> lines, int code) { return {after_start(std::move(lines)), 0, true, code, {}}; }

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string error_line = "error " + vpi::handler_error_text(failure);

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

const std::string long_answer = repeated("я", vpi::prompt_max_length + 100);
const std::string longest_answer = repeated("я", vpi::prompt_max_length);
// Characters beyond the 16-bit range, which Windows-1251 holds as "?" each.
const std::string emoji_answer = repeated("😀", vpi::prompt_max_length + 100);
const std::string emoji_cut(vpi::prompt_max_length, '?');
// A pasted zero byte: the program's texts end at their first one. (The
// string_view literal keeps what follows it.)
const std::string answer_with_zero_byte{"он\0 задает время"sv};

// The request command opening a document from the main window, and the
// same command reaching the main window through document `through`.
const std::vector<std::string> open_doc1 = {"main 101", "prompt open", "doc1 create", "doc1 create -> handled",
                                            "main 101 -> handled"};
const std::vector<std::string> open_doc2_through_doc1 = {"doc1 101",
                                                         "main 101",
                                                         "prompt open",
                                                         "doc2 create",
                                                         "doc2 create -> handled",
                                                         "main 101 -> handled",
                                                         "doc1 parent -> handled",
                                                         "doc1 101 -> handled"};

const std::vector<row> rows = {
    {"prompt_answered",
     {choose(cmd_request), answer("привет")},
     running({"main 101", "prompt привет", "note привет", "main 101 -> handled"})},
    {"prompt_answered_with_nothing",
     {choose(cmd_request), answer("")},
     running({"main 101", "prompt ", "note ", "main 101 -> handled"})},
    {"prompt_cancelled",
     {choose(cmd_request), cancel()},
     running({"main 101", "prompt cancelled", "main 101 -> unhandled"})},
    {"prompt_gives_at_most_499_characters",
     {choose(cmd_request), answer(long_answer)},
     running({"main 101", "prompt " + longest_answer, "note " + longest_answer, "main 101 -> handled"})},
    {"prompt_counts_a_character_beyond_the_16_bit_range_once",
     {choose(cmd_request), answer(emoji_answer)},
     running({"main 101", "prompt " + emoji_cut, "note " + emoji_cut, "main 101 -> handled"})},
    {"prompt_answer_ends_at_its_first_zero_byte",
     {choose(cmd_request), answer(answer_with_zero_byte)},
     running({"main 101", "prompt он", "note он", "main 101 -> handled"})},

    {"menu_goes_to_the_active_document_window",
     {choose(cmd_request), answer("open"), choose(cmd_request), answer("open"), choose(cmd_request), answer("hello")},
     running(open_doc1 + open_doc2_through_doc1 +
                 std::vector<std::string>{"doc2 101", "main 101", "prompt hello", "note hello", "main 101 -> handled",
                                          "doc2 parent -> handled", "doc2 101 -> handled"},
             2)},
    {"menu_goes_to_the_main_window_once_the_documents_are_closed",
     {choose(cmd_request), answer("open"), close_documents(), choose(cmd_request), answer("hello")},
     running(open_doc1 + std::vector<std::string>{"main 101", "prompt hello", "note hello", "main 101 -> handled"})},

    {"program_end_in_the_main_window_handler",
     {choose(cmd_request), answer("exit"), choose(cmd_dialog)},
     ended({"main 101", "prompt exit"}, exit_code)},
    {"program_end_in_a_nested_handler_call_unwinds_every_handler",
     {choose(cmd_request), answer("open"), choose(cmd_request), answer("exit"), choose(cmd_dialog)},
     ended(open_doc1 + std::vector<std::string>{"doc1 101", "main 101", "prompt exit"}, exit_code)},
    {"program_end_in_a_dialog_handler_unwinds_the_handler_that_opened_it",
     {choose(cmd_exit_dialog), choose(cmd_dialog)},
     ended({"main 107", "dialog control 1"}, exit_code)},

    {"main_window_destroyed_ends_the_program_once_the_handler_returns",
     {choose(cmd_close_main), choose(cmd_dialog)},
     ended({"main 105", "note closing", "main 105 -> handled"}, 0)},
    {"main_window_destroyed_with_documents_open_takes_them_with_it",
     {choose(cmd_request), answer("open"), choose(cmd_request), answer("open"), choose(cmd_close_main),
      choose(cmd_dialog)},
     ended(open_doc1 + open_doc2_through_doc1 +
               std::vector<std::string>{"doc2 105", "main 105", "note closing", "main 105 -> handled",
                                        "doc2 parent -> handled", "doc2 105 -> handled"},
           0)},

    {"dialog_ok_handled_closes_it_by_the_handler",
     {choose(cmd_dialog)},
     running({"main 102", "dialog control 1", "dialog control 1 -> handled", "dialog closed", "main 102 -> handled"})},
    {"dialog_ok_unhandled_closes_it_by_default",
     {choose(cmd_bare_dialog), choose(cmd_request), answer("after")},
     running({"main 103", "dialog control 1", "dialog control 1 -> unhandled", "dialog closed", "main 103 -> handled",
              "main 101", "prompt after", "note after", "main 101 -> handled"})},
    {"dialog_ok_handler_throwing_is_reported_and_closes_it_by_default",
     {choose(cmd_failing_dialog)},
     running({"main 106", "dialog control 1", error_line, "dialog closed", "main 106 -> handled"})},

    {"exception_escaping_a_handler_is_reported_and_the_program_goes_on",
     {choose(cmd_fail), choose(cmd_request), answer("still here")},
     running({"main 104", error_line, "main 101", "prompt still here", "note still here", "main 101 -> handled"})},
    {"exception_escaping_a_handler_called_by_a_document_ends_that_call_alone",
     {choose(cmd_request), answer("open"), choose(cmd_fail)},
     running(open_doc1 + std::vector<std::string>{"doc1 104", "main 104", error_line, "doc1 parent -> unhandled",
                                                  "doc1 104 -> handled"},
             1)},
};

using make_driver = std::unique_ptr<driver> (*)();
// Factories rather than drivers, so that each run gets a new one. Without CONTRACT_WITH_QT the
// rows are checked on the scripted backend alone.
const std::vector<std::pair<const char*, make_driver>> backends = {
    {"scripted", scripted_driver},
#ifdef CONTRACT_WITH_QT
    {"qt", qt_driver},
#endif
};

class backend_contract : public ::testing::TestWithParam<row> {};

// Each backend is compared with the row, not with the other backend, so a failure names the one
// that differs. EXPECT_EQ lets the loop go on after a mismatch.
TEST_P(backend_contract, every_backend_shows_the_same) {
    const row& r = GetParam();
    for (const auto& [name, make] : backends) {
        SCOPED_TRACE(std::string("backend ") + name);
        EXPECT_EQ(make()->run(r.steps), r.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(rows, backend_contract, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contract
