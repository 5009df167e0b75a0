#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class ClickCatcher;
class ItemDefClick;

// The patient in pink: touched he flares up (every third time he takes fright), the wrong medicine
// makes him nervous, and only the right one makes him happy, with stars to find over him.
class PatientPinkControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* HAPPY_STARS = "happy";
    static constexpr const char* HAPPY_IDLE = "idle_happy";
    static constexpr const char* ANGRY_1 = "anger_2";
    static constexpr const char* ANGRY_2 = "action";
    static constexpr const char* NERVOUS = "nervose";

    plat::Handle<plat::SkeletonAnimation> anim;
    plat::Handle<ClickCatcher> patientClicker;
    plat::Handle<ItemDefClick> stars;
    plat::AudioClipRef angrySound;
    plat::AudioClipRef fearSound;
    plat::AudioClipRef loughSound;

    int clickCounter() const { return clickCounter_; }

    void onStarted() override;
    // Bound in the scene.
    void patientClicked();
    void medicineRightPlaced();
    void medicineWrongPlaced();
    void starsCollected();

private:
    void animEnded(const plat::TrackEntry& entry);
    void enableClicker(bool enable);

    int clickCounter_ = 0;
    bool isRightMedicineGiven_ = false;
    ClipReactions clips_;
};

} // namespace game
