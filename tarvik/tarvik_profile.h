// The texts and sizes in which tarvik's frame differs from velmo's.
#pragma once

#include "frame/frame.h"

namespace tarvik {

extern const common::program_profile profile;

}  // namespace tarvik
