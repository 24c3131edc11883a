// One driver per backend: runs the contract program on it, performs the
// user's steps as that backend's user does, and reports what was seen.
#pragma once

#include <memory>
#include <vector>

#include "tests/contract/contract_program.h"

namespace contract {

class driver {
public:
    virtual ~driver() = default;
    virtual outcome run(const std::vector<user_step>& steps) = 0;
};

// The windowless backend, driven as the transcript runner drives it.
std::unique_ptr<driver> scripted_driver();
// The Qt backend, driven through its widgets: menu bar, prompt, boxes,
// dialog buttons and document close boxes.
std::unique_ptr<driver> qt_driver();

}  // namespace contract
