/*
 * Hands velmo's answers to the frame's result window under one fixed title.
 */
#include "velmo/edit_results.h"

#include "frame/frame.h"

namespace velmo {

void win_результаты_поиска_Create(vpi::window parent, std::string_view text) {
    common::win_result_Create(parent, text, results_title);
}

}  // namespace velmo
