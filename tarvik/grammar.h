// The context-free grammar of tarvik: a recursive-descent parser over a word
// list whose words the dictionary categorises. A phrase is a subject group
// followed by a predicate group that takes exactly its last two or three
// words; of the subject group's readings, the first after which the rest is a
// predicate group wins.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "parse_tree.h"
#include "term_text.h"

namespace tarvik {

using word_span = std::span<const std::string>;

// The readings of a subject group, in the order they are tried.
enum class subject_reading { attributes_then_subject_word, homogeneous_subjects };

struct subject_parse {
    subject_group group;
    word_span rest;  // the words after the subject group
};
// A leading run of words of one kind, and the words after it.
template <class Record>
struct run_parse {
    std::vector<Record> run;
    word_span rest;  // at least one word
};
using attributes_parse = run_parse<attribute>;
using subjects_parse = run_parse<subject_word>;

// The parse tree of the word list; or the rejection written to the message
// pane and nothing. The tree's texts refer to the list's words, so the list
// must outlive it (a temporary list is refused).
std::optional<sentence_tree> sentex(const slist& words);
std::optional<sentence_tree> sentex(slist&&) = delete;

std::optional<subject_parse> subj_phrase(word_span words, subject_reading reading);
std::optional<predicate_group> pred_phrase(word_span words);
std::optional<attributes_parse> def_list_make(word_span words);
std::optional<subjects_parse> subj_list_make(word_span words);

}  // namespace tarvik
