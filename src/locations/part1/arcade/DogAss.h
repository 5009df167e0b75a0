#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Handle.h"

namespace game {

// The dog asleep under the machines: a double click squeezes a snore out of it.
class DogAss : public ItemInter {
public:
    plat::Handle<plat::ParticleSystem> zzzz;

    void Initialize(Location* loc) override;
    void doubleClicked() override;
};

} // namespace game
