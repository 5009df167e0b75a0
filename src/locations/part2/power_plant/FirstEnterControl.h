#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class Camera;
class SkeletonAnimation;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefDrag_2;
class Location;
class MiniGameUI;

// The dark entry of the power plant: only the sparks of a torn cable show; once the sheriff has
// spoken the camera closes in on them, and the tape wound round the cable (or a skip) brings the
// lights back on with a flicker.
class FirstEnterControl : public plat::Component {
public:
    static constexpr const char* LIGHT_COL = "_C1";
    static constexpr const char* SPARK_IDLE = "idle";
    static constexpr float ZOOM_DUR = 0.5f;
    static constexpr float UNZOOM_DELAY = 0.3f;
    static constexpr float UNZOOM_DUR = 0.7f;
    static constexpr float COVER_FADE_DUR = 0.5f;

    plat::Handle<Location> curLoc;
    plat::Handle<MiniGameUI> miniUi;
    plat::Handle<ItemDefDrag_2> tapeDrag;
    plat::Handle<plat::SkeletonAnimation> sparkAnim;
    plat::Handle<plat::SpriteRenderer> lightFX;
    plat::AudioClipRef lightsOnSound;
    plat::AudioClipRef sparkSound;
    float zoomCamSize = 2.5f;
    float zoomCamLocPosY = 0.0f;

    plat::Action<> enableLocationCallback;
    plat::Action<> disableFirstEnterContainerCallback;

    bool isLightOn() const { return isLightOn_; }

    void onStarted() override;
    // Bound in the scene: the tape is in place (the skip runs it too).
    void lightIsOn();

private:
    void locationStarted();
    void moveCamera(float size, float localY, float duration, float delay);
    void setLight(float alpha);
    plat::Routine makeTurnOnEffect();

    plat::Handle<plat::Camera> cam_;
    float camPrevSize_ = 5.0f;
    float camPrevPosY_ = 0.0f;
    bool isLightOn_ = false;
};

} // namespace game
