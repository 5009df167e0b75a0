#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ClickCatcher;
class ItemDefClick;
class ItemDefDrag_2;
class SafeBunker;

// The projector's show, which gives the wall safe's code, and the wall safe: stairs down, the
// hammer on the wall, the safe popped out, its lock opened by the code, and the artifact inside.
class ArtifactControl : public plat::Component {
public:
    static constexpr const char* PROJ_IDLE = "1_idle";
    static constexpr const char* PROJ_WAIT_CLICK = "2_click";
    static constexpr const char* PROJ_PLAYING = "3_start";
    static constexpr const char* SAFE_WALL_IDLE = "1_wall";
    static constexpr const char* SAFE_HUMMER_HIT = "2_hamer";
    static constexpr const char* SAFE_AFTER_HUMMER_HIT_IDLE = "3_wall_idle";
    static constexpr const char* SAFE_POP_OUT = "4_click";
    static constexpr const char* SAFE_CLOSED_IDLE = "5_close_idle";
    static constexpr const char* SAFE_OPENING = "6_right";
    static constexpr const char* SAFE_OPENED_WITH_ARTIFACT = "7_right_idle";
    static constexpr const char* SAFE_OPENED = "8_open_idle";
    static constexpr const char* HAMMER_HIT_EVENT = "hamer_hit";
    static constexpr float STAIRS_DURATION = 0.5f;
    static constexpr float HAMMER_TIME_SCALE = 2.0f;
    static constexpr float UNLOCKED_HIDE_DELAY = 0.2f;

    plat::Handle<ItemDefClick> artifact;
    plat::Handle<SafeBunker> safe;
    plat::Handle<ItemDefDrag_2> hammer;
    plat::Handle<plat::GameObject> stairs;
    plat::Handle<plat::SkeletonAnimation> projAnim;
    plat::Handle<plat::SkeletonAnimation> safeAnim;
    plat::Handle<ClickCatcher> safeClicker;
    plat::Handle<ClickCatcher> safePopOutClicker;
    plat::Handle<ClickCatcher> projectorClicker;
    plat::Handle<plat::GameObject> projectorShow; // what the show puts on the screen: the code
    float stairsDestRotation = 0.0f;
    plat::AudioClipRef projectorSound;
    plat::AudioClipRef safeOpenedSound;
    plat::AudioClipRef stairFallSound;
    plat::AudioClipRef hummerHitSound;
    // The lock's code, four digits 0 to 9 (scene data).
    std::vector<int> code;

    plat::AudioSource* audioSource() const { return audioSource_.get(); }
    bool isStairsDown() const { return isStairsDown_; }

    void onStarted() override;
    // Bound in the scene.
    void projWheelPlaced();
    void projClicked();
    void stairsSwiped();
    void hummerPlaced();
    void safeClickedToPopOut();
    void safeAnimClicked();
    void safeClosed();
    void artifactCollected();

    void projAnimEnded(const plat::TrackEntry& e);
    void safeAnimEnded(const plat::TrackEntry& e);
    void onSafeUnlocked();

private:
    static void show(const plat::Handle<ClickCatcher>& c, bool on);

    plat::Handle<plat::AudioSource> audioSource_;
    bool isStairsDown_ = false;
    ClipReactions clips_;
};

} // namespace game
