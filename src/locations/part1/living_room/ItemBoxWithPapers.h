#pragma once

#include "interaction/items/ItemDefClick.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// A box full of papers: every upward swipe throws one out; the last one frees the paper to find.
class ItemBoxWithPapers : public ItemInter {
public:
    plat::Handle<ItemDefClick> targetPaper;
    std::vector<plat::Handle<plat::GameObject>> papers;
    std::vector<glm::vec3> paperDestPositions; // local, one per paper
    int ind = 0;

    void swiped(SwipeDirection dir) override;
};

} // namespace game
