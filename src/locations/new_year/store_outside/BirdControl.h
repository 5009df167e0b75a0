#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
class SkeletonAnimation;
} // namespace plat

namespace game {

class CamFocusData;
class CamFocuser;
class ClickCatcher;
class ItemDefClick;
class ItemDefDrag_2;
class Location;

// The street clock and the bird asleep on it: zoomed in, each click on the clock moves its hands a
// minute on; at twelve the gong wakes the bird, which is fed seeds and shows its joy.
class BirdControl : public plat::Component {
public:
    static constexpr const char* IDLE_SLEEP = "sleep";
    static constexpr const char* CLICK_SLEEP = "sleep_click";
    static constexpr const char* WAKING_UP = "wake_up";
    static constexpr const char* CLICK = "open_eyes_click";
    static constexpr const char* IDLE = "open_eyes_idle";
    static constexpr const char* HAPPY = "open_eyes_heppy";

    plat::Handle<CamFocusData> camFocusData;
    plat::Handle<ItemDefClick> emotionsCollect;
    plat::Handle<plat::GameObject> pointerMinutes;
    plat::Handle<plat::GameObject> pointerHours;
    plat::Handle<plat::SkeletonAnimation> birdAnim;
    plat::Handle<ClickCatcher> birdClicker;
    plat::Handle<ClickCatcher> clockClickCatcher;
    plat::Handle<ClickCatcher> clockZoomInClicker;
    plat::Handle<ClickCatcher> clockZoomOutClicker;
    plat::Handle<ItemDefDrag_2> seeds;
    plat::AudioClipRef clockTickSound;
    plat::AudioClipRef clockGongSound;
    plat::AudioClipRef birdAwakeSound;
    plat::AudioClipRef birdClickSound;
    int minutesToTick = 15;
    plat::Handle<Location> loc;

    void onStarted() override;

    // Bound in the scene.
    void OnSeedPlaced();
    void OnEmotionsCollected();

    void OnClockClicked();
    void OnZoomInClicked();
    void OnZoomOutClicked();
    void OnBirdClicked();

    int minutesClicked() const { return minutesClickCounter_; }
    bool isWokenUp() const { return isWokenUp_; }

private:
    void setHands();
    void setClockClicks(bool on);
    void enable(const plat::Handle<ClickCatcher>& c, bool on);
    plat::Routine wakeUp();

    plat::Handle<CamFocuser> camFocuser_;
    ClipReactions clips_;
    int minutesClickCounter_ = 0;
    float minutesStartAngle_ = 0.0f;
    float minutesEndAngle_ = 0.0f;
    float hoursStartAngle_ = 0.0f;
    float hoursEndAngle_ = 0.0f;
    bool isWokenUp_ = false;
    bool isLastActivated_ = false;
};

} // namespace game
