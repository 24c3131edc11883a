/*
 * Supplies the constant texts and About dialog layout that velmo hands to the shared frame, taking
 * the result window's title from results_title instead of spelling it again.
 */
#include "velmo/velmo_profile.h"

#include "text/cp1251.h"
#include "velmo/edit_results.h"

namespace velmo {

// Designated initialisers must follow the declaration order of the fields in program_profile.
const common::program_profile profile{
    .application_name = "velmo_win",
    .main_window_title = "Интерфейс на Естественном Языке к Базе Данных"_cp1251,
    .request_command_text = "Запрос"_cp1251,
    .help_file = "velmo_win.hlp",
    .result_window_title = results_title,
    .about_description = "ЕЯ-интерфейс к динамической БД"_cp1251,
    .about_line_3 = "Сведения о предприятиях"_cp1251,
    .about_line_4 = "Запросы на русском языке"_cp1251,
    .about = {.width = 141,
              .height = 97,
              .ok = {52, 76, 36, 16},
              .description = {8, 8, 124, 10},
              .version = {8, 24, 124, 10},
              .line_3 = {8, 40, 124, 10},
              .line_4 = {8, 56, 124, 10}},
};

}  // namespace velmo
