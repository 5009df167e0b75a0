#pragma once

#include "platform/scene/Transform.h"

#include <vector>

namespace game {

class Extensioner {
public:
    // Every descendant of root, depth first in pre-order; root itself is not included.
    static std::vector<plat::Transform*> GetChildren(const plat::Transform& root) {
        return root.descendants();
    }
};

} // namespace game
