#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/vec3.hpp>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemDefSwipe_2;

// The oven: opened by a swipe down, filled with the dough, closed by a swipe up, it bakes for its
// sound; opened again, the cake is there.
class OvenControl_Kitchen : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> _tablePlate;
    plat::Handle<ItemDefSwipe_2> _swipeDownCatcher;
    plat::Handle<ItemDefSwipe_2> _swipeUpCatcher;
    plat::Handle<plat::SpriteRenderer> _plate;
    plat::Handle<plat::SpriteRenderer> _plateIngridiante;
    plat::Handle<plat::SpriteRenderer> _formIngridiante;
    plat::Handle<plat::SpriteRenderer> _cakeForm;
    plat::Handle<plat::SpriteRenderer> _redLight;
    plat::Handle<plat::SpriteRenderer> _greenLight;
    glm::vec3 _backTargetPos{0.0f};
    plat::Handle<ItemDefClick> FF_Cake;
    plat::AudioClipRef _ovenTurnOn;

    void onStarted() override;
    void onDestroyed() override;
    bool isBaked() const { return baked_; }

private:
    void plateDropped();
    void doorClosed();
    void doorOpenedAgain();

    plat::TweenRef _animTween;
    bool baked_ = false;
};

} // namespace game
