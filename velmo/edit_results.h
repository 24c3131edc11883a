// The result window of velmo: one more editor window with the answer text.
#pragma once

#include <string_view>

#include "text/cp1251.h"
#include "vpi/vpi.h"

namespace velmo {

inline constexpr std::string_view results_title = "Результаты поиска"_cp1251;

void win_результаты_поиска_Create(vpi::window parent, std::string_view text);

}  // namespace velmo
