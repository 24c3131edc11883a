// velmo's request on any line: exactly one outcome, the right one for the
// command word, and the enterprise records gone after a handled request.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_request.h"
#include "text/cp1251.h"
#include "velmo/enterprise_table.h"
#include "velmo/velmo_win.h"

namespace {

constexpr std::string_view not_found = "Информация о предприятии : "_cp1251;
constexpr std::string_view unknown = "Введенное Вами ключевое слово : "_cp1251;
constexpr std::string_view answer = "Интересующее Вас \""_cp1251;

// substr() cuts the count to what the text holds, so a text shorter than the prefix compares
// unequal instead of being read past its end.
bool starts(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed = fuzz::answer_of(data, size);
    const std::string line = fuzz::given_line(typed);
    const fuzz::effects seen = fuzz::run_request(velmo::task_win_eh, typed);
    // Counted after the request, because the checks below judge what it left in the store.
    const std::size_t facts = velmo::store().counts()[0];
    if (fuzz::shows_a_zero_byte(seen)) fuzz::fail("the request ends at its first zero byte", line);

    // An ended program returns early, so the record count is not checked for an exit word.
    if (seen.ended) {
        if (!seen.notes.empty() || !seen.errors.empty() || !seen.windows.empty())
            fuzz::fail("an exit word shows nothing", line);
        return 0;
    }
    if (!seen.pane.empty()) fuzz::fail("velmo writes nothing to the message pane", line);
    if (!seen.handled) {
        // The line is empty for no bytes at all and also for an answer that starts with a zero
        // byte: 00 41 gives an empty line.
        if (!line.empty()) fuzz::fail("only the empty line is left unhandled", line);
        // Inputs share one process, so this also demands that four records are present again after
        // an earlier input has removed them.
        if (facts != 4 || !seen.notes.empty() || !seen.errors.empty() || !seen.windows.empty())
            fuzz::fail("an unhandled request shows nothing and leaves the four records", line);
        return 0;
    }
    if (facts != 0) fuzz::fail("a handled request removes the enterprise records", line);

    const bool found =
        seen.notes.size() == 1 && seen.windows.size() == 1 && seen.errors.empty() && starts(seen.windows[0], answer);
    const bool absent =
        seen.notes.size() == 1 && seen.windows.empty() && seen.errors.size() == 1 && starts(seen.errors[0], not_found);
    const bool rejected =
        seen.notes.empty() && seen.windows.empty() && seen.errors.size() == 1 && starts(seen.errors[0], unknown);
    // The three cases exclude each other by their counts alone: rejected has no note, and absent
    // has no window where found has one. The sum is therefore 0 or 1, and 0 means that the effects
    // fit none of them.
    if (found + absent + rejected != 1) fuzz::fail("exactly one outcome per request", line);
    // A rejected request has no note, so notes[0] may be read only for the other two cases, which
    // both require exactly one.
    if ((found || absent) && !starts(seen.notes[0], "   "))
        fuzz::fail("the keyword box starts with three blanks", line);
    return 0;
}
