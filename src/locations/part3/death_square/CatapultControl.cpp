/*
 * Runs the load, pull and shoot cycle of the catapult. RegisterBallPlacement enables it and shows
 * the ball, dragged turns the pointer's way into a pull, and touchUp shoots if the pull was
 * complete. A shot disables the catapult again, so the next one needs a new ball; when the ball
 * lands, _hitIndex decides between the next crack and Complete. The pull is not stored in a field:
 * the y scale of the first rope carries it from dragged to touchUp.
 */
#include "locations/part3/death_square/CatapultControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void CatapultControl::onStarted() {
    ItemInter::onStarted();
    plat::Handle<CatapultControl> self(this);
    if (ItemDefDrag_2* ball = _ballDragable.get()) {
        ball->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterBallPlacement();
            }
        });
    }
    if (plat::GameObject* ball = _ball.get()) {
        _initialBallPos = ball->transform().position();
        _initialBallScale = glm::vec2(ball->transform().localScale());
    }
}

void CatapultControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    _initialYPos = transform().localPosition().y;
    if (!_ropes.empty() && _ropes[0]) {
        // The resting value kept here is the rope's y scale, not a position; setPull starts from
        // it and touchUp returns to it.
        _initialRopeYPos = _ropes[0]->transform().localScale().y;
    }
}

void CatapultControl::RegisterBallPlacement() {
    enableInteraction(true);
    // An earlier shot leaves the ball hidden, at the end of its path and at _ballTargetScale, so
    // all three are put back.
    if (plat::GameObject* ball = _ball.get()) {
        ball->transform().setPosition(_initialBallPos);
        ball->transform().setLocalScale({_initialBallScale.x, _initialBallScale.y, 1.0f});
        ball->setActive(true);
    }
    if (ItemDefDrag_2* drag = _ballDragable.get()) {
        // Back on the pile, to be picked up for the next shot, drawn where it lies (its
        // initialisation takes the layer it has now as its own).
        drag->transform().setLocalPosition(drag->originLocPos());
        if (drag->setDestLayer) {
            drag->bringToCustomLayer(drag->srs(), drag->destLayerName, drag->destSortingOrder);
        }
        drag->ResetItem();
        drag->InitializeItem(location());
    }
}

void CatapultControl::touchDown(glm::vec3 mouseWorldPos) {
    ItemInter::touchDown(mouseWorldPos);
    SoundManager::PlaySound(_catapultStratch, 1.0f);
    _touchPos = mouseWorldPos;
}

void CatapultControl::setPull(float t) {
    glm::vec3 p = transform().localPosition();
    p.y = _initialYPos + (_targetYPos - _initialYPos) * t;
    p.z = 0.0f;
    transform().setLocalPosition(p);
    for (auto& rope : _ropes) {
        if (plat::GameObject* r = rope.get()) {
            // A rope resting at 0.4 has the scale 0.4 + 0.6 x 0.5 = 0.7 at half pull and 1 at full
            // pull.
            r->transform().setLocalScale({1.0f, _initialRopeYPos + (1.0f - _initialRopeYPos) * t, 1.0f});
        }
    }
}

void CatapultControl::dragged(glm::vec3 mouseWorldPos) {
    const float span = _targetYPos - _initialYPos;
    if (span == 0.0f) {
        return;
    }
    // For a pull down both differences are negative and the quotient is positive: with a span of
    // -3, a pointer 1.5 below the touch gives 0.5. Moving up gives less than 0 and is held at 0.
    setPull(std::clamp((mouseWorldPos.y - _touchPos.y) / span, 0.0f, 1.0f));
}

void CatapultControl::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    glm::vec3 p = transform().localPosition();
    p.y = _initialYPos;
    transform().setLocalPosition(p);
    bool full = false;
    if (!_ropes.empty() && _ropes[0]) {
        // Must run before the ropes are reset below. The pull counts as full within 0.00001 of
        // scale 1: a rope resting at 0.4 and pulled to 0.99 stands at 0.994 and does not shoot.
        const glm::vec2 s(_ropes[0]->transform().localScale());
        const glm::vec2 d = s - glm::vec2(1.0f);
        full = glm::dot(d, d) < 1e-10f;
    }
    if (full) {
        StartShootAnimation();
    }
    for (auto& rope : _ropes) {
        if (plat::GameObject* r = rope.get()) {
            r->transform().setLocalScale({1.0f, _initialRopeYPos, 1.0f});
        }
    }
}

void CatapultControl::StartShootAnimation() {
    enableInteraction(false);
    SoundManager::PlaySound(_catapultHit, 1.0f);
    plat::GameObject* ball = _ball.get();
    if (!ball) {
        return;
    }
    plat::TweenManager& tweens = engine().tweens();
    // The scaling ends 0.3 s before the flight, so the ball lands at its final size.
    tweens.scale(*ball, glm::vec3(_ballTargetScale, 1.0f), SCALE_TIME).setEase(plat::Ease::InSine);
    plat::Handle<CatapultControl> self(this);
    tweens.pathLocal(*ball, _ballFlyPath, FLY_TIME, plat::PathType::CatmullRom, 10)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                self->ballLanded();
            }
        });
}

void CatapultControl::ballLanded() {
    if (plat::GameObject* ball = _ball.get()) {
        ball->setActive(false);
    }
    // With two door sprites the first two shots show sprites 0 and 1 and raise the index to 2, and
    // the third shot completes.
    if (_hitIndex == static_cast<int>(_doorSprites.size())) {
        Complete();
        return;
    }
    SoundManager::PlaySound(_catapultHitWindow, 1.0f);
    if (plat::SpriteRenderer* door = _door.get()) {
        door->setSprite(_doorSprites[static_cast<std::size_t>(_hitIndex)]);
    }
    ++_hitIndex;
}

void CatapultControl::Complete() {
    SoundManager::PlaySound(_doorBreak, 1.0f);
    if (plat::SpriteRenderer* door = _door.get()) {
        door->setSortingLayerName(DOOR_FALLEN_LAYER);
        door->setSortingOrder(1);
        engine()
            .tweens()
            .moveLocal(door->gameObject(), DOOR_FALLEN, DOOR_FALL_TIME)
            .setEase(plat::Ease::Linear);
    }
    actionFinished();
}

} // namespace game
