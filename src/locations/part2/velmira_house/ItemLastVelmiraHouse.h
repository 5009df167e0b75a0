#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"
#include "platform/tween/SequenceRef.h"

namespace plat {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
} // namespace plat

namespace game {

class ClickCatcher;
class ItemDefDrag_2;
class NarrativeCloud;

// The punk who patrols the house: once everything is found he takes the broom, which opens the
// closet; given the photo frame from it he cleans the picture and talks to the sheriff.
class ItemLastVelmiraHouse : public ItemLastElementToFind {
public:
    static constexpr const char* TAKE_BROOM_ANIM = "action_1";
    static constexpr const char* IDLE_BROOM_NO_PIC_ANIM = "action_2";
    static constexpr const char* QUESTION_BROOM_ANIM = "action_3";
    static constexpr const char* QUESTION_NO_BROOM_ANIM = "idle_2";
    static constexpr const char* CLEAN_PIC_ANIM = "action_4";
    static constexpr const char* IDLE_BROOM_PIC_ANIM = "action_5";
    static constexpr const char* IDLE_NO_BROOM_ANIM = "idle_1";
    static constexpr const char* WALK_ANIM = "walk";
    // How far beyond the visible half width he may start his walk to the broom.
    static constexpr float VISIBLE_MARGIN = 1.2f;

    plat::Handle<ItemDefDrag_2> photoFrame;
    plat::Handle<plat::SkeletonAnimation> punkAnim;
    plat::Handle<plat::GameObject> doorClosed;
    plat::Handle<plat::GameObject> doorOpened;
    plat::Handle<NarrativeCloud> narrativeCloud;
    float punkDur = 1.75f;
    float punkBroomX = 0.0f;
    float punkLeftX = 0.0f;
    float punkRightX = 0.0f;
    plat::AudioClipRef surpriseVoice;

    bool isPunkTakenBroom() const { return isPunkTakenBroom_; }

    void Initialize(Location* loc) override;
    void activate() override;
    void onDestroyed() override;
    // Bound in the scene.
    void punkClicked();
    void photoFrameGivenToPunk();

private:
    void startPatrol();
    void StateOnEvent(const plat::TrackEntry& entry, const plat::SkeletonEvent& event);
    void animEnded(const plat::TrackEntry& entry);
    void animStarted(const plat::TrackEntry& entry);
    void play(const char* clip, bool loop);
    void face(bool right);
    void enableClicker(bool enable);
    void conversation();

    plat::Handle<ClickCatcher> punkClicker_;
    plat::Handle<plat::GameObject> punkTr_;
    bool isPunkTakenBroom_ = false;
    bool subscribed_ = false;
    plat::SequenceRef movingSequence_;
};

} // namespace game
