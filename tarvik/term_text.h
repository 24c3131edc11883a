// Term text: the one-line form in which tarvik shows its word list and its
// parse tree. The writer follows the value's type: a record is its
// constructor name with its fields in parentheses, a list its elements in
// brackets, a text its bytes in double quotes with \n, \r, \" and \\ escaped.
// Nothing else, not even a blank, is written between the parts.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "parse_tree.h"

namespace tarvik {

using slist = std::vector<std::string>;

// A record kind: a constructor name and its fields in order.
template <class R>
concept term_record = requires(const R& r) {
    { R::constructor } -> std::convertible_to<std::string_view>;
    r.fields();
};

// A type with several record kinds, holding one of them.
template <class T>
concept term_choice = requires(const T& t) { std::visit([](const auto&) {}, t.value); };

void append_term(std::string& out, std::string_view text);
template <class T>
void append_term(std::string& out, const std::vector<T>& list);
template <term_record R>
void append_term(std::string& out, const R& record);
template <term_choice C>
void append_term(std::string& out, const C& choice);

template <class T>
void append_term(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0) out += ',';
        append_term(out, list[i]);
    }
    out += ']';
}

template <term_record R>
void append_term(std::string& out, const R& record) {
    out += R::constructor;
    out += '(';
    std::apply(
        [&out](const auto&... field) {
            bool first = true;
            ((out += first ? "" : ",", first = false, append_term(out, field)), ...);
        },
        record.fields());
    out += ')';
}

template <term_choice C>
void append_term(std::string& out, const C& choice) {
    std::visit([&out](const auto& record) { append_term(out, record); }, choice.value);
}

// The term text of a word list and of a parse tree, each a new text.
std::string term_text(const slist& words);
std::string term_text(const sentence_tree& tree);

}  // namespace tarvik
