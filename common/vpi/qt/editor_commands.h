// The tags of the text editor's own pop-up commands.
#pragma once

#include "vpi/vpi.h"

namespace vpiqt {

// The menu stores each tag as its action's data and carry_out switches on it, so the values must
// differ.
inline constexpr int editor_undo = 9060;
inline constexpr int editor_redo = 9061;
inline constexpr int editor_cut = 9062;
inline constexpr int editor_copy = 9063;
inline constexpr int editor_paste = 9064;
inline constexpr int editor_delete = 9065;
inline constexpr int editor_search = 9066;
inline constexpr int editor_replace = 9067;
inline constexpr int editor_search_again = 9068;
inline constexpr int editor_goto_line = 9069;
inline constexpr int editor_goto_position = 9070;
inline constexpr int editor_font = 9071;

// Tests the two ends alone: a tag added below editor_undo or above editor_font must be named here.
static_assert(editor_undo >= vpi::editor_first_command && editor_font <= vpi::editor_last_command);

}  // namespace vpiqt
