// One request of tarvik: from the command "Синтаксический анализ" to the
// parse tree in a new result window.
#pragma once

#include <optional>
#include <string_view>

#include "term_text.h"
#include "vpi.h"

namespace tarvik {

// The words of the phrase in order, each checked against the dictionary right
// after it has been split off; nothing once a word is missing (the word
// check has shown its box, and the rest of the phrase is not looked at).
std::optional<slist> toklist(std::string_view phrase);

// Splits, parses and shows the phrase: the two information boxes and the
// result window, or what the word check or the grammar reported.
void analyse_sentence(vpi::window win, std::string_view phrase);

// The request command: reloads the dictionary, asks for a phrase and analyses
// it. Not handled when the prompt is cancelled.
bool phrase_request(vpi::window win);

}  // namespace tarvik
