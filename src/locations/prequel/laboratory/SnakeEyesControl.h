#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SkeletonAnimation;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefDoubleClicked;
class ItemInter;

// Eyes blinking in a hole: a double tap makes them stare, a second brings the snake out.
class SnakeEyesControl : public plat::Component {
public:
    static constexpr const char* APPEAR = "animation";
    static constexpr const char* IDLE = "idle";

    plat::Handle<ItemDefDoubleClicked> eyesClicker;
    plat::Handle<plat::SkeletonAnimation> snakeAnim;
    plat::Handle<ItemInter> snake;
    plat::Sprite eyes_1;
    plat::Sprite eyes_2;
    plat::AudioClipRef booSound;
    int i = 0;

    void onStarted() override;
    void doubleClicked();

private:
    plat::Routine blink();
    void eyesOn(bool on);

    plat::Handle<plat::SpriteRenderer> sr_;
    plat::Handle<plat::AudioSource> audioSource_;
    bool blinking_ = true;
};

} // namespace game
