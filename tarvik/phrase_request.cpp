#include "tarvik/phrase_request.h"

#include <optional>
#include <string>
#include <string_view>

#include "tarvik/dictionary.h"
#include "tarvik/edit_synt_structure.h"
#include "tarvik/grammar.h"
#include "text/char_list.h"
#include "text/cp1251.h"
#include "text/word_split.h"

namespace tarvik {

namespace {

// The words of the phrase in order, each checked against the dictionary right
// after it has been split off; nothing once a word is missing (the word
// check has shown its box, and the rest of the phrase is not looked at).
std::optional<slist> toklist(std::string_view phrase) {
    slist words;
    words.reserve(phrase.size() / 2 + 1);  // every word but the last ends at a delimiter
    std::string_view s = phrase;
    while (!s.empty()) {
        common::front_token t = common::fronttoken_cyr(s);
        if (!match(t.token)) return std::nullopt;
        words.push_back(std::move(t.token));
        s = common::del_front_space(t.rest);
    }
    return words;
}

// The word list's term text without its brackets, taken apart and put
// together again as a character list.
std::optional<std::string> word_list_text(const slist& words) {
    const std::string words_term = term_text(words);
    std::optional<common::char_list_split> after_bracket = common::str_char_list_split(words_term);
    if (!after_bracket) return std::nullopt;
    std::optional<common::char_list_split> backwards = common::reverse_split(std::move(after_bracket->rest));
    if (!backwards) return std::nullopt;
    return common::pack(common::reverse(std::move(backwards->rest)));
}

// Splits, parses and shows the phrase: the two information boxes and the
// result window, or what the word check or the grammar reported.
void analyse_sentence(vpi::window win, std::string_view phrase) {
    std::optional<slist> words = toklist(phrase);
    if (!words) return;
    std::optional<sentence_tree> tree = sentex(*words);
    if (!tree) return;
    std::optional<std::string> list_text = word_list_text(*words);
    if (!list_text) return;
    vpi::dlg_Note("Введенное предложение : "_cp1251, phrase);
    vpi::dlg_Note("Список слов : "_cp1251, *list_text);
    win_грамматический_разбор_Create(win, term_text(*tree));
}

}  // namespace

bool phrase_request(vpi::window win) {
    clear_database();
    assert_database();
    std::optional<std::string> phrase = vpi::dlg_GetStr("Синтаксический анализ с применением КС-грамматики"_cp1251,
                                                        "Введите фразу на русском языке для анализа : "_cp1251, "");
    if (!phrase) return vpi::not_handled;
    analyse_sentence(win, *phrase);
    return vpi::handled;
}

}  // namespace tarvik
