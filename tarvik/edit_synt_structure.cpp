/*
 * Opens a result window through the shared frame, under tarvik's fixed title.
 */
#include "tarvik/edit_synt_structure.h"

#include "frame/frame.h"

namespace tarvik {

void win_грамматический_разбор_Create(vpi::window parent, std::string_view text) {
    common::win_result_Create(parent, text, result_window_title);
}

}  // namespace tarvik
