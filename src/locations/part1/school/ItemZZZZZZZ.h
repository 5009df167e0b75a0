#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/anim/ParticleSystem.h"

namespace game {

// The snoring over a sleeping pupil: its letters drift up until it is collected.
class ItemZZZZZZZ : public ItemDefClick {
public:
    plat::Handle<plat::ParticleSystem> particles;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
