// A request line read as a list of lower-case words, and its first and last
// word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/char_list.h"

namespace velmo {

using slist = std::vector<std::string>;

// The words of `line` in order, each lower-cased. Delimiters between and after
// words give no word; a line that begins with a delimiter gives the empty
// word first; the empty line gives the empty list.
slist convers(std::string_view line);
// The same into `words`, which is emptied first; its room is kept, so a caller
// that splits text after text allocates once.
void convers(std::string_view line, slist& words);

// Text with its capital Russian and Latin letters made small; the same length.
std::string upper_lower_cyr(std::string_view text);

// The per-character mapping of upper_lower_cyr on a character list: А-Я to
// а-я, Ё to ё, A-Z to a-z, every other byte unchanged. Byte tests alone,
// whatever the locale.
common::char_list upper_lower_cyr_convers(common::char_list chars);

// The list's own first / last element; nullptr on the empty list.
const std::string* first_element(const slist& words);
const std::string* last_element(const slist& words);

}  // namespace velmo
