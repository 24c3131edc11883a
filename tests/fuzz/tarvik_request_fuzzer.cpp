// tarvik's request on any line: exactly one outcome, a tree that holds the
// phrase's words in order, and the nineteen dictionary facts afterwards.
#include <cstddef>
#include <cstdint>

#include "tarvik/dictionary.h"
#include "tarvik/tarvik_win.h"
#include "tests/fuzz/fuzz_request.h"
#include "text/cp1251.h"

namespace {

// The delimiters, written out here rather than taken from the splitter under
// test, so that a fault of the splitter cannot pass as its own oracle.
constexpr std::string_view delimiters = " \n\r!\"#$(),-.;";

bool is_delimiter(char c) { return delimiters.find(c) != std::string_view::npos; }

// A plain reference split: a word is the run up to the next delimiter (empty
// when the text starts with one), and the delimiters after it are dropped.
std::vector<std::string> reference_words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && !is_delimiter(text[i])) ++i;
        words.emplace_back(text.substr(start, i - start));
        while (i < text.size() && is_delimiter(text[i])) ++i;
    }
    return words;
}

// The texts of a term text, in order, with their escapes undone.
std::vector<std::string> texts_in_term(std::string_view term) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < term.size(); ++i) {
        if (term[i] != '"') continue;
        std::string text;
        for (++i; i < term.size() && term[i] != '"'; ++i) {
            if (term[i] == '\\' && i + 1 < term.size()) {
                const char e = term[++i];
                text += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
            } else {
                text += term[i];
            }
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

constexpr std::string_view rejection = "Синтаксис предложения некорректен. \nНажмите Enter для продолжения...\n"_cp1251;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed = fuzz::answer_of(data, size);
    const std::string line = fuzz::given_line(typed);
    const fuzz::effects seen = fuzz::run_request(tarvik::task_win_eh, typed);

    if (!seen.handled || seen.ended) fuzz::fail("a request with an answer must be handled", line);
    if (fuzz::shows_a_zero_byte(seen)) fuzz::fail("the phrase ends at its first zero byte", line);
    if (tarvik::store().counts() != std::vector<std::size_t>{9, 2, 4, 2, 1, 1})
        fuzz::fail("the dictionary must hold its 19 facts after a request", line);

    const bool accepted =
        seen.windows.size() == 1 && seen.notes.size() == 2 && seen.errors.empty() && seen.pane.empty();
    const bool missing = seen.errors.size() == 1 && seen.notes.empty() && seen.windows.empty() && seen.pane.empty();
    const bool rejected = seen.pane == rejection && seen.notes.empty() && seen.windows.empty() && seen.errors.empty();
    if (accepted + missing + rejected != 1) fuzz::fail("exactly one outcome per request", line);

    if (accepted) {
        if (seen.notes[0] != line) fuzz::fail("the first box shows the phrase as typed", line);
        const std::vector<std::string> words = reference_words(line);
        if (texts_in_term(seen.windows[0]) != words) fuzz::fail("the tree holds the phrase's words in order", line);
        if (texts_in_term(seen.notes[1]) != words) fuzz::fail("the word list holds the phrase's words in order", line);
    }
    return 0;
}
