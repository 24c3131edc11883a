#include "velmo_profile.h"

#include "cp1251.h"
#include "edit_results.h"

namespace velmo {

const common::program_profile& profile() {
    static constexpr common::program_profile velmo_profile{
        "velmo_win",
        "Интерфейс на Естественном Языке к Базе Данных"_cp1251,
        "Запрос"_cp1251,
        "velmo_win.hlp",
        results_title,
        "ЕЯ-интерфейс к динамической БД"_cp1251,
        "Сведения о предприятиях"_cp1251,
        "Запросы на русском языке"_cp1251,
        141,
        97,
        {{
            {52, 76, 36, 16},  // OK
            {8, 8, 124, 10},   // description
            {8, 24, 124, 10},  // version
            {8, 40, 124, 10},
            {8, 56, 124, 10},
        }},
    };
    return velmo_profile;
}

}  // namespace velmo
