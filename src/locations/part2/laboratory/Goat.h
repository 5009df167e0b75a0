#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class ItemDefClick;

// The goat: it jumps, walks off to eat and takes fright at a double click, taking gestures only
// while it idles; with the bell on it, it stands still and can be found.
class Goat : public ItemInter {
public:
    static constexpr const char* IDLE_1 = "idle_1";
    static constexpr const char* IDLE_2 = "idle_2";
    static constexpr const char* JUMP = "jump";
    static constexpr const char* WALK = "walk";
    static constexpr const char* EAT = "eat";
    static constexpr const char* FEAR = "fear";
    static constexpr float MOVE_SPEED = 1.0f;

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<ItemDefClick> goatFindable;
    float leftPos = 0.0f;
    float rightPos = 0.0f;
    plat::AudioClipRef goatNoSound;
    plat::AudioClipRef goatYesSound;
    plat::AudioClipRef goatFearSound;

    void Initialize(Location* loc) override;
    void doubleClicked() override;
    void swiped(SwipeDirection dir) override;
    // Bound in the scene.
    void bellPlaced();
    void goatCollected();

private:
    void animStarted(const plat::TrackEntry& entry);
    void animEnded(const plat::TrackEntry& entry);
    void moveLeft();
    void moveRight();
    void moveToOrigin();
    void walkTo(float x, bool facesLeft, const char* clipAtEnd, bool loopAtEnd);

    ClipReactions clips_;
    bool listening_ = false;
};

} // namespace game
