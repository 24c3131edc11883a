// The context-free grammar of tarvik: a recursive-descent parser over a word
// list whose words the dictionary categorises. A phrase is a subject group
// followed by a predicate group that takes exactly its last two or three
// words; of the subject group's readings, the first after which the rest is a
// predicate group wins.
#pragma once

#include <optional>

#include "tarvik/parse_tree.h"
#include "tarvik/term_text.h"

namespace tarvik {

// The parse tree of the word list; or the rejection written to the message
// pane and nothing. The tree's texts refer to the list's words, so the list
// must outlive it (a temporary list is refused).
std::optional<sentence_tree> sentex(const slist& words);
std::optional<sentence_tree> sentex(slist&&) = delete;

}  // namespace tarvik
