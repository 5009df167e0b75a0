#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"
#include "ui/tutorial/ITutorialPhone.h"

namespace plat {
class AudioSource;
class SkeletonAnimation;
} // namespace plat

namespace game {

class NarrativeCloud;

// The desk phone: silent until its turn comes (the tutorial, or on later plays the room, sets it
// ringing); answered, it falls silent, a voice speaks from it and, the call over,
// the handset is shown to be collected.
class ItemPhonePolice : public ItemDefClick, public ITutorialPhone {
public:
    plat::Handle<ItemDefClick> phoneHandSet;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<NarrativeCloud> phoneNarrative;

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void startRinging() override;
    // Bound to the handset's finish.
    void OnHandsetCollected();

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
