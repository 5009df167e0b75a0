#pragma once

#include "interaction/items/ItemDefDoubleClicked.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// The recycle bin: a double click tips it over, spills its papers and shows the lens.
class ItemRecycleSchool : public ItemDefDoubleClicked {
public:
    plat::Handle<ItemInter> lens;
    glm::vec3 destPos{0.0f}; // local
    float destRot = 0.0f;
    std::vector<plat::Handle<plat::GameObject>> garbagePapers;
    std::vector<glm::vec3> destPapersPos; // local, one per paper
    plat::AudioClipRef metalCapSound;
    plat::Handle<plat::SpriteRenderer> sr;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
