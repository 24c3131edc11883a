// What velmo's frame shows in its own words: titles, menu text, help file and
// the About dialog.
#pragma once

#include "frame/frame.h"

namespace velmo {

extern const common::program_profile profile;

}  // namespace velmo
