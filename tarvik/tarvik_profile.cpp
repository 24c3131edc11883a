#include "tarvik/tarvik_profile.h"

#include "tarvik/edit_synt_structure.h"
#include "text/cp1251.h"

namespace tarvik {

const common::program_profile profile{
    .application_name = "tarvik_win",
    .main_window_title = "Синтаксический анализ фраз русского языка"_cp1251,
    .request_command_text = "Синтаксический анализ"_cp1251,
    .help_file = "tarvik_win.hlp",
    .result_window_title = result_window_title,
    .about_description = "Простейший синтаксический анализатор"_cp1251,
    .about_line_3 = "Разбор фразы по КС-грамматике"_cp1251,
    .about_line_4 = "Словарь из 19 словоформ"_cp1251,
    .about = {.width = 214,
              .height = 97,
              .ok = {87, 76, 36, 16},
              .description = {8, 8, 200, 11},
              .version = {41, 24, 124, 10},
              .line_3 = {41, 40, 124, 10},
              .line_4 = {42, 57, 124, 10}},
};

}  // namespace tarvik
