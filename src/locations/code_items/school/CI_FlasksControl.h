#pragma once

#include "interaction/items/ItemInter.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// The flasks on the shelf: each click lifts the next one and sets the one before down.
class CI_FlasksControl : public ItemInter {
public:
    std::vector<plat::Handle<plat::GameObject>> flasks;
    float upShift = 0.3f;
    std::vector<glm::vec3> flasksOriginPos;
    int ind = 0;

    void Initialize(Location* loc) override;
    void clicked() override;
};

} // namespace game
