#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDraggedFromAnim;

// Billy in his garage: says no to a click, gets angry at the bra pulled out of his toolbox, takes
// it back and holds out his key; once the key is taken he sulks.
class BillyControl : public plat::Component {
public:
    static constexpr const char* IDLE = "1_idle";
    static constexpr const char* CLICK_NO_BRA = "2_no";
    static constexpr const char* BRA_LOOK = "3_bra";
    static constexpr const char* BRA_ASK_IDLE = "4_bra_idle";
    static constexpr const char* BRA_TAKE = "5_take";
    static constexpr const char* KEY_PULL = "6_key";
    static constexpr const char* KEY_IDLE = "7_key_idle";
    static constexpr const char* KEY_TAKEN = "8_end";
    static constexpr const char* BRA_IDLE = "9_sad_idle";
    static constexpr const char* CLICK_BRA = "10_click";

    plat::Handle<plat::SkeletonAnimation> anim;
    plat::Handle<ItemDraggedFromAnim> key;
    plat::AudioClipRef noSound;
    plat::AudioClipRef angrySound;
    bool isBraPulledOut = false;
    bool isKeyTaken = false;

    void onStarted() override;
    void clicked();
    void onBraGiven();
    void onBraPulled();
    void animCompleted(const plat::TrackEntry& entry);
    void onKeyPicked();
    void onKeyReleased(bool isPlacedOnTarget);

private:
    void play(const char* clip, bool loop);
    void enableKey();

    ClipReactions clips_;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
