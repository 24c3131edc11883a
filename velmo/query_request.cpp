/*
 * Answers one typed query: loads the records, prompts for a line, splits it into words and acts on
 * the first word, with the last word as the search key. A search word leads to a note and then
 * either an answer window or a "not found" error; an exit word ends the program; another word is
 * reported as unknown. The records live in the shared store only for the request, so loading has
 * to come before the search and clearing after it.
 */
#include "velmo/query_request.h"

#include <string>
#include <string_view>

#include "text/cp1251.h"
#include "velmo/edit_results.h"
#include "velmo/enterprise_table.h"
#include "velmo/query_words.h"

namespace velmo {

namespace {

// These texts are Windows-1251 like those of the facts, so messages are joined byte by byte
// without conversion.
constexpr std::string_view prompt_title = "Предприятия Новгородской обрасти"_cp1251;
constexpr std::string_view prompt_text = "Введите Ваш запрос : "_cp1251;
constexpr std::string_view prompt_initial = "Название предприятия"_cp1251;
constexpr std::string_view keywords_caption = "Введены ключевые слова : "_cp1251;

constexpr std::string_view unknown_word_1 = "Введенное Вами ключевое слово : "_cp1251;
constexpr std::string_view unknown_word_2 = " не известно системе."_cp1251;
constexpr std::string_view unknown_word_3 = "Повторите запрос."_cp1251;

constexpr std::string_view not_found_1 = "Информация о предприятии : "_cp1251;
constexpr std::string_view not_found_2 = " отсутствует в БД "_cp1251;

constexpr std::string_view answer_1 = "Интересующее Вас \""_cp1251;
constexpr std::string_view answer_3 = "\" находится по адресу : "_cp1251;
constexpr std::string_view answer_6 = " Телефон руководителя : "_cp1251;
constexpr std::string_view answer_9 = " Факс : "_cp1251;

// Acts on the command word `first` with the search key `last`.
void do_right_form(vpi::window win, std::string_view first, std::string_view last);

// Whether `word` is a search word.
bool keyword(std::string_view word);

void access_database(vpi::window win, std::string_view key);

// Opens the answer window for the enterprise whose key is `key`, or reports
// that there is none.
void search_manufacturer(vpi::window win, std::string_view key);

// Appends the six fields of `a`, separated by ", ", to `text`.
void address_transform_to_string(const address& a, std::string& text);

// exit word: "вых..." | "вый..." | "exit" | "quit"
bool is_exit_word(std::string_view word) {
    // Russian exit words match by their first three letters, so "выход" and "выйти" both count;
    // the Latin ones must match as a whole word.
    if (word.starts_with("вых"_cp1251) || word.starts_with("вый"_cp1251)) return true;
    const std::string lowered = upper_lower_cyr(word);
    return lowered == "exit" || lowered == "quit";
}

// Appends to `text` without clearing it. For Квант the end reads "73/1. Телефон руководителя :
// (81622) 27117. Факс : (81622) 24333."; the full stops are added here, the blanks after them
// belong to the constants.
void answer_text(const dmanufacturer& m, std::string& text) {
    text += answer_1;
    text += m.name();
    text += answer_3;
    address_transform_to_string(m.addr(), text);
    text += '.';
    text += answer_6;
    text += m.phone();
    text += '.';
    text += answer_9;
    text += m.fax();
    text += '.';
}

}  // namespace

bool query_request(vpi::window win) {
    // A cancelled or empty request leaves its four facts in the store; without this step the next
    // one would load four more.
    erase();
    assert_database();
    const std::optional<std::string> line = vpi::dlg_GetStr(prompt_title, prompt_text, prompt_initial);
    if (!line) return vpi::not_handled;
    const slist words = convers(*line);
    // `first` and `last` point into `words`, which must outlive their use. With a single word both
    // are the same element, so "найти" alone searches for "найти".
    const std::string* first = first_element(words);
    if (!first) return vpi::not_handled;
    const std::string* last = last_element(words);
    // Words in between are ignored: "выдать сведения о предприятии Новтрак" acts on its first word
    // and searches for its last.
    do_right_form(win, *first, *last);
    clear_database();
    return vpi::handled;
}

namespace {

void do_right_form(vpi::window win, std::string_view first, std::string_view last) {
    if (keyword(first)) {
        std::string shown;
        shown += "   ";
        shown += first;
        shown += "   ";
        shown += last;
        vpi::dlg_Note(keywords_caption, shown);
        access_database(win, last);
        return;
    }
    // Has no return after it: the rejection below is meant for words that are neither search nor
    // exit words.
    if (is_exit_word(first)) vpi::exit_program(0);

    std::string rejection;
    rejection += unknown_word_1;
    rejection += first;
    rejection += unknown_word_2;
    rejection += unknown_word_3;
    vpi::dlg_Error(rejection);
}

bool keyword(std::string_view word) {
    // Compares with lower-case prefixes, so the word must already be lowered. No prefix here
    // overlaps "вых" or "вый", which keeps search and exit words apart.
    return word.starts_with("най"_cp1251) || word.starts_with("выда"_cp1251) || word.starts_with("выве"_cp1251);
}

void access_database(vpi::window win, std::string_view key) { search_manufacturer(win, key); }

void search_manufacturer(vpi::window win, std::string_view key) {
    dmanufacturer copy;
    slist name_words;
    dmanufacturer_reading reading;
    while (reading.next(copy)) {
        convers(copy.name(), name_words);
        const std::string* enterprise_key = last_element(name_words);
        // The whole last word must be equal, so "квант" finds "ФГУП ПО Квант" and "квант?" does
        // not. A name without words is skipped, and the first match in store order ends the
        // search.
        if (enterprise_key && *enterprise_key == key) {
            std::string answer;
            answer_text(copy, answer);
            win_результаты_поиска_Create(win, answer);
            return;
        }
    }
    std::string message;
    message += not_found_1;
    message += key;
    message += not_found_2;
    vpi::dlg_Error(message);
}

void address_transform_to_string(const address& a, std::string& text) {
    const std::string_view fields[] = {a.postal_code, a.country, a.region, a.city, a.street, a.house};
    text += fields[0];
    // Starts at 1 so that a separator stands only between fields: six fields, five separators,
    // even where a field is empty.
    for (std::size_t i = 1; i < std::size(fields); ++i) {
        text += ", ";
        text += fields[i];
    }
}

}  // namespace

}  // namespace velmo
