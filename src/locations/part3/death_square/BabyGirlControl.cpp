/*
 * Walks the girl over the bricks one at a time. _brickIndex is the number of bricks already
 * stepped on and so also the index of the next one: a click on the girl lets that brick take a
 * touch, and the touch raises the index and starts the walk. When the index reaches the number of
 * bricks, the same handler plays the happy ending and shows the stars. The listeners hold handles
 * to the control and test them before calling it.
 */
#include "locations/part3/death_square/BabyGirlControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BabyGirlControl::onStarted() {
    plat::Handle<BabyGirlControl> self(this);
    if (ClickCatcher* girl = _babyGirlCatcher.get()) {
        girl->OnClicked.addListener([self] {
            if (self) {
                self->RegisterOnGirlClicked();
            }
        });
    }
    if (ClickCatcher* mother = _motherCatcher.get()) {
        mother->OnClicked.addListener([self] {
            if (self) {
                self->RegisterOnMotherClicked();
            }
        });
    }
    for (auto& b : _bricks) {
        if (ItemDefClick* brick = b.get()) {
            plat::Handle<ItemDefClick> ref(brick);
            brick->onTouchedDown.add([self, ref] {
                if (self && ref) {
                    self->RegisterOnBrickClicked(*ref);
                }
            });
        }
    }
    playClip(_mother, MotherAnimationNames::cry_idle, true);
    playClip(_babyGirl, GirlAnimationNames::idle, true);
}

void BabyGirlControl::RegisterOnGirlClicked() {
    plat::SkeletonAnimation* girl = _babyGirl.get();
    // After the last brick the index equals the size, so this test also keeps the lookup below
    // inside the vector.
    if (!girl || _brickIndex >= static_cast<int>(_bricks.size())) {
        return;
    }
    ItemDefClick* brick = _bricks[static_cast<std::size_t>(_brickIndex)].get();
    // The clip now playing is the only record of whether the girl is ready: during click or
    // click_idle a further click takes the readiness back, during idle or walk it makes her ready.
    const std::string clip = girl->currentAnimationName();
    if (clip != GirlAnimationNames::click_idle && clip != GirlAnimationNames::click) {
        SoundManager::PlaySound(_happyGirl, 1.0f);
        plat::Handle<BabyGirlControl> self(this);
        clips_.once(*girl, GirlAnimationNames::click, [self] {
            if (self) {
                playClip(self->_babyGirl, GirlAnimationNames::click_idle, true);
            }
        });
        girl->setAnimation(0, GirlAnimationNames::click, false);
        if (brick) {
            brick->enableInteraction(true);
        }
    } else {
        // Cleared first, so that a reaction still waiting for the click clip does not put
        // click_idle over the idle started here.
        clips_.clear();
        if (brick) {
            brick->enableInteraction(false);
        }
        girl->setAnimation(0, GirlAnimationNames::idle, true);
    }
}

void BabyGirlControl::RegisterOnMotherClicked() {
    SoundManager::PlaySound(_womanCrySound, 1.0f);
}

void BabyGirlControl::RegisterOnBrickClicked(ItemDefClick& brick) {
    // Counts the touch without looking at which brick sent it; RegisterOnGirlClicked enables just
    // the brick at this index, which keeps the count and the walking order together.
    ++_brickIndex;
    brick.disableInteractionAtFinish = true;
    clips_.clear();
    playClip(_babyGirl, GirlAnimationNames::walk, true);
    if (plat::SkeletonAnimation* girl = _babyGirl.get()) {
        plat::Handle<BabyGirlControl> self(this);
        engine()
            .tweens()
            .move(girl->gameObject(), brick.transform().position(), WALK_TIME)
            .onComplete([self] {
                if (self) {
                    playClip(self->_babyGirl, GirlAnimationNames::idle, true);
                }
            });
    }
    // With three bricks the first two touches leave 1 and 2 and stop here; the third makes 3 and
    // goes on to the ending.
    if (_brickIndex < static_cast<int>(_bricks.size())) {
        return;
    }
    SoundManager::PlaySound(_happyWomanSound, 1.0f);
    if (plat::SkeletonAnimation* mother = _mother.get()) {
        plat::Handle<BabyGirlControl> self(this);
        clips_.once(*mother, MotherAnimationNames::happy, [self] {
            if (self) {
                playClip(self->_mother, MotherAnimationNames::happy_idle, true);
            }
        });
        mother->setAnimation(0, MotherAnimationNames::happy, false);
    }
    if (ClickCatcher* c = _motherCatcher.get()) {
        c->enableInteraction(false);
    }
    if (ClickCatcher* c = _babyGirlCatcher.get()) {
        c->enableInteraction(false);
    }
    if (ItemDefClick* stars = FF_Stars.get()) {
        stars->gameObject().setActive(true);
        stars->enableInteraction(true);
    }
}

} // namespace game
