// The request of velmo: a line read from the prompt, its first word choosing
// a search, the end of the program or a rejection, its last word naming the
// enterprise to search for.
#pragma once

#include <string>
#include <string_view>

#include "enterprise_table.h"
#include "vpi.h"

namespace velmo {

// The whole request command on the main window Win: handled, or not handled
// when the prompt is cancelled or the line holds no word. An exit word ends
// the program from inside.
bool query_request(vpi::window win);

// Acts on the command word First with the search key Last.
void do_right_form(vpi::window win, std::string_view first, std::string_view last);

// Whether Word is a search word.
bool keyword(std::string_view word);

void access_database(vpi::window win, std::string_view key);

// Opens the answer window for the enterprise whose key is Key, or reports
// that there is none.
void search_manufacturer(vpi::window win, std::string_view key);

// Appends the six fields of A, separated by ", ", to Text.
void address_transform_to_string(const address& a, std::string& text);

}  // namespace velmo
