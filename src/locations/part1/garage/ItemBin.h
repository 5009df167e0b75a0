#pragma once

#include "interaction/swipe/ItemDefSwipe.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

// The bin whose cap a swipe knocks off.
class ItemBin : public ItemDefSwipe {
public:
    plat::Handle<plat::GameObject> capOn;
    plat::Handle<plat::GameObject> capOff;

    void Initialize(Location* loc) override;
    void actionFinished() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
