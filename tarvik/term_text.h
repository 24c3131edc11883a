// Term text: the one-line form in which tarvik shows its word list and its
// parse tree. The writer follows the value's type: a record is its
// constructor name with its fields in parentheses, a list its elements in
// brackets, a text its bytes in double quotes with \n, \r, \" and \\ escaped.
// Nothing else, not even a blank, is written between the parts.
#pragma once

#include <string>
#include <vector>

#include "tarvik/parse_tree.h"

namespace tarvik {

using slist = std::vector<std::string>;

// The term text of the word list and of the parse tree.
std::string term_text(const slist& words);
std::string term_text(const sentence_tree& tree);

}  // namespace tarvik
