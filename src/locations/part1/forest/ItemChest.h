#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ItemKeyOfChest;
class ItemRadio;

// A chest buried under the leaves: the spade digs it out, a tap makes it jump from its hole, and
// its key opens it on the radio.
class ItemChest : public ItemInter, public IItemActivateable {
public:
    static constexpr const char* DIGG = "animation";
    static constexpr const char* CHEST_JUMP = "animation2";
    static constexpr const char* CHEST_OPEN = "animation3";
    static constexpr const char* CHEST_IDLE_NO_RADIO = "animation4";

    plat::Handle<ItemRadio> radio;
    plat::Handle<ItemKeyOfChest> key;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef chestOpen;
    plat::AudioClipRef chestFallsSound;
    plat::AudioClipRef digSound;
    plat::Handle<plat::GameObject> chestJumpClick;
    int activationCount = 0;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    void jumpClick();
    void radioFound();
    void animEnd(const plat::TrackEntry& entry);
    plat::Routine playDigSound(float dur);

private:
    void play(const plat::AudioClipRef& clip);

    plat::Handle<plat::AudioSource> audioSource_;
    ClipReactions clips_;
};

} // namespace game
