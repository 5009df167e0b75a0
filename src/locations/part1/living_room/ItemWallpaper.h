#pragma once

#include "interaction/finds/ItemWhoHidesFindable.h"
#include "platform/tween/SequenceRef.h"

namespace game {

class LivingRoomSounds;

// A loose strip of wallpaper that flutters now and then; torn aside, it shows what it hides.
class ItemWallpaper : public ItemWhoHidesFindable {
public:
    plat::SequenceRef seq;

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void playActionFinishedSound() override;
};

} // namespace game
