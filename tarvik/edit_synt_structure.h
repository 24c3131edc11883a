// The result window of tarvik, which shows a parse tree.
#pragma once

#include <string_view>

#include "text/cp1251.h"
#include "vpi/vpi.h"

namespace tarvik {

inline constexpr std::string_view result_window_title = "Грамматический разбор"_cp1251;

// Opens one more result window "Грамматический разбор" holding the text.
void win_грамматический_разбор_Create(vpi::window parent, std::string_view text);

}  // namespace tarvik
