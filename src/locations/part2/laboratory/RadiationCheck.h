#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Color.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class RadiationSign;

// The radiation meter's panel over the laboratory: while the player moves the sign over its
// picture, the needle, the Geiger clicks and the warning light tell how close the sign is to the
// hidden source. The sign dropped on its place makes sparks fly, tells the goal and closes it.
class RadiationCheck : public plat::Component {
public:
    static constexpr float OPEN_DUR = 1.0f;
    static constexpr float CLOSE_DUR = 0.4f;
    static constexpr float BLINK_DUR = 0.15f;
    static constexpr float WOBBLE = 5.0f; // degrees
    static constexpr float WOBBLE_DUR = 0.1f;
    static constexpr float TOUCH_PUNCH = 15.0f; // degrees
    static constexpr float TOUCH_PUNCH_DUR = 1.0f;

    plat::Handle<RadiationSign> sign;
    plat::Handle<plat::GameObject> radSource;
    plat::Handle<plat::GameObject> arrow;
    plat::Handle<plat::SpriteRenderer> lightBlink;
    plat::Handle<plat::GameObject> sparks;
    plat::Handle<plat::SpriteRenderer> darkBg;
    plat::Color lightColorGreen{0.2f, 0.9f, 0.3f, 1.0f};
    plat::Color lightColorRed{0.95f, 0.15f, 0.1f, 1.0f};
    plat::AudioClipRef geigerSound;
    plat::AudioClipRef alertSound;
    plat::Action<> onSparkReady;

    float maxDist() const { return maxDist_; }
    bool isInZone() const { return isInZone_; }
    bool isEnteredZone() const { return isEnteredZone_; }

    void onStarted() override;
    // Called by the goal once every object is found.
    void open();
    void close();
    void calculateArrowPos();
    void resetData();

private:
    plat::Routine startOpening();
    void touchDown();
    void dragged(glm::vec3 pos);
    void touchUp(bool isDragged);
    void enteredRadioactiveZone();
    void leaveZone();
    plat::AudioSource* source();

    plat::Handle<plat::AudioSource> audioSource_;
    float maxDist_ = 0.0f;
    bool isInZone_ = false;
    bool isEnteredZone_ = false;
    float originY_ = 0.0f;
    bool isAnimOnTouch_ = false;
};

} // namespace game
