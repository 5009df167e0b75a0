/*
 * Drives the goat through its skeleton's start and end reports. A swipe or double click starts a
 * clip; animStarted then blocks gestures until idle_1 starts again, and animEnded picks what
 * follows. A side walk runs walk, eat, walk home, idle_1, with walkTo's tween carrying the goat
 * between the clips. bellPlaced ends this cycle and hands the goat over to goatFindable.
 */
#include "locations/part2/laboratory/Goat.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

void Goat::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    plat::Handle<Goat> self(this);
    if (sk) {
        if (!listening_) {
            sk->onStart.add([self](plat::TrackEntry& e) {
                if (self) {
                    self->animStarted(e);
                }
            });
            listening_ = true;
        }
        clips_.onEvery(*sk, [self](const plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
        // Played after the listeners are in place, so that animStarted can hear this first start.
        sk->setAnimation(0, IDLE_1, true);
    }
    setShown(goatFindable, false);
}

void Goat::animStarted(const plat::TrackEntry& entry) {
    enableInteraction(entry.animationName() == IDLE_1);
}

void Goat::swiped(SwipeDirection dir) {
    ItemInter::swiped(dir);
    switch (dir) {
    case SwipeDirection::up:
        playClip(skAnim, JUMP, false);
        break;
    case SwipeDirection::right:
        moveRight();
        break;
    case SwipeDirection::left:
        moveLeft();
        break;
    case SwipeDirection::down:
        break;
    }
}

void Goat::walkTo(float x, bool facesLeft, const char* clipAtEnd, bool loopAtEnd) {
    glm::vec3 s = transform().localScale();
    // A positive x scale faces left: -0.8 becomes 0.8 for a walk to the left, and the size stays.
    s.x = facesLeft ? std::abs(s.x) : -std::abs(s.x);
    transform().setLocalScale(s);
    playClip(skAnim, WALK, true);
    plat::Handle<Goat> self(this);
    // Speed-based, so a walk of 3 units at MOVE_SPEED 1 takes 3 s. clipAtEnd is held as a bare
    // pointer until then and must outlive the walk, as the class constants do.
    engine()
        .tweens()
        .moveLocalX(gameObject(), x, MOVE_SPEED)
        .setSpeedBased()
        .setEase(plat::Ease::Linear)
        .onComplete([self, clipAtEnd, loopAtEnd] {
            if (self) {
                playClip(self->skAnim, clipAtEnd, loopAtEnd);
            }
        });
}

void Goat::moveLeft() {
    walkTo(leftPos, true, EAT, false);
    SoundManager::PlaySound(goatNoSound, 1.0f);
}

void Goat::moveRight() {
    walkTo(rightPos, false, EAT, false);
    SoundManager::PlaySound(goatNoSound, 1.0f);
}

void Goat::moveToOrigin() {
    const float home = originLocPos().x;
    // Right of home it has to face left: at x 3 with home at 1, 3 > 1 holds.
    walkTo(home, transform().localPosition().x > home, IDLE_1, true);
}

void Goat::animEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // The looping walk is not handled here; its tween ends it.
    if (name == EAT) {
        moveToOrigin();
    } else if (name == FEAR || name == JUMP) {
        playClip(skAnim, IDLE_1, false);
    }
}

void Goat::doubleClicked() {
    ItemInter::doubleClicked();
    playClip(skAnim, FEAR, false);
    SoundManager::PlaySound(goatFearSound, 1.0f);
}

void Goat::bellPlaced() {
    // A walk still running would carry the goat on and then play its end clip over idle_2.
    engine().tweens().killTweensOf(gameObject());
    playClip(skAnim, IDLE_2, true);
    enableInteraction(false);
    if (ItemDefClick* f = goatFindable.get()) {
        // Found where the goat stands now: its skeleton draws it.
        const glm::vec3 p = transform().position();
        f->transform().setPosition({p.x, p.y, f->transform().position().z});
        f->gameObject().setActive(true);
    }
    setSpriteShown(goatFindable, false);
    SoundManager::PlaySound(goatYesSound, 1.0f);
}

void Goat::goatCollected() {
    gameObject().setActive(false);
}

} // namespace game
