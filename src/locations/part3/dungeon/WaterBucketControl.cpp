/*
 * Drives the cleaning chain, where each finished action prepares the next: the bucket fills, the
 * dry broom is dipped and swapped for the wet one, the wet one sweeps the dirt, and the dirty one
 * is rinsed and put aside to uncover the find. The steps are linked by item callbacks and tween
 * completions, so a missing object stops the chain at its step. Callbacks test a Handle to the
 * control before using it, as they may outlive it.
 */
#include "locations/part3/dungeon/WaterBucketControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/part3/dungeon/DungeonPipeControl.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void WaterBucketControl::onStarted() {
    plat::Handle<WaterBucketControl> self(this);
    if (DungeonPipeControl* pipe = _pipeControl.get()) {
        // Water and bucket can come in either order: this handles a bucket already in place when
        // the water starts, and the bucket's own callback below handles water that is already
        // running.
        pipe->OnWaterTurnedOn.add([self] {
            ItemMovedAfterSwiped* bucket = self ? self->_bucket.get() : nullptr;
            if (bucket && bucket->isPlaced()) {
                self->FillBucketWithWater();
            }
        });
    }
    if (ItemMovedAfterSwiped* bucket = _bucket.get()) {
        bucket->actionFinishedCallback.add([self] {
            DungeonPipeControl* pipe = self ? self->_pipeControl.get() : nullptr;
            if (pipe && pipe->IsWaterTurnedOn()) {
                self->FillBucketWithWater();
            }
        });
    }
    if (ItemDefDrag_2* broom = _broom.get()) {
        // Refuses the dry broom until the fill has finished; a control that no longer exists
        // counts as a refusal too.
        broom->additionalConditionForPlacing.add([self] { return self && self->_waterFilledWithWater; });
        broom->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterBroomPlacementInBucket();
            }
        });
    }
    if (ItemDefDrag_2* wet = _broomWet.get()) {
        wet->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterBroomPlacementOnDirt();
            }
        });
    }
    if (ItemDefDrag_2* dirty = _dirtyBroom.get()) {
        // The touch swaps the sweeping animation for the draggable sprite: the sprite gets full
        // colour and alpha as the skeleton is hidden. Later touches repeat this with the same
        // result.
        dirty->onTouchedDown.add([self] {
            WaterBucketControl* c = self.get();
            if (!c) {
                return;
            }
            if (ItemDefDrag_2* d = c->_dirtyBroom.get(); d && d->srs()) {
                d->srs()->setColor(plat::Color::white());
            }
            if (plat::SkeletonAnimation* spine = c->_broomSpine.get()) {
                spine->gameObject().setActive(false);
            }
        });
        dirty->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterDirtyBroomPlacementInBucket();
            }
        });
    }
}

void WaterBucketControl::FillBucketWithWater() {
    plat::SpriteRenderer* water = _bucketWater.get();
    if (!water) {
        return;
    }
    ++_fills;
    water->setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
    water->gameObject().setActive(true);
    plat::Handle<WaterBucketControl> self(this);
    // The bucket counts as full, and the water is turned off, when the fade ends rather than when
    // it starts, so the broom cannot be dipped into a half-filled bucket.
    fade(*water, 1.0f, FILL_TIME).onComplete([self] {
        WaterBucketControl* c = self.get();
        if (!c) {
            return;
        }
        if (DungeonPipeControl* pipe = c->_pipeControl.get()) {
            pipe->TurnOffWater();
        }
        c->_waterFilledWithWater = true;
    });
}

// Moves the broom down by DIP_DEPTH and back in Yoyo loops, each loop being one stroke. An even
// count ends at the starting height and an odd one ends lowered. The tween is returned so that
// both callers can attach their own completion step.
plat::TweenRef WaterBucketControl::dip(ItemDefDrag_2& broom, int loops) {
    plat::GameObject& go = broom.gameObject();
    // The counter has to survive this method, as the tween's callback goes on using it after the
    // return.
    auto step = std::make_shared<int>(0);
    plat::Handle<WaterBucketControl> self(this);
    plat::TweenRef t =
        engine().tweens().moveLocalY(go, go.transform().localPosition().y - DIP_DEPTH, DIP_TIME);
    t.setEase(plat::Ease::Linear).setLoops(loops, plat::LoopType::Yoyo);
    t.onStepComplete([self, step] {
        // The increment comes first, so steps count from 1; beyond the fifth the dips go on
        // silently, however many loops were asked for.
        if (self && ++*step <= 5 && *step % 2 == 1) {
            SoundManager::PlaySound(self->_broomSmack, 1.0f); // at the ends of the 1st, 3rd and 5th
        }
    });
    return t;
}

void WaterBucketControl::RegisterBroomPlacementInBucket() {
    ItemDefDrag_2* broom = _broom.get();
    if (!broom) {
        return;
    }
    plat::Handle<WaterBucketControl> self(this);
    dip(*broom, WET_DIPS).onComplete([self] {
        WaterBucketControl* c = self.get();
        ItemDefDrag_2* dry = c ? c->_broom.get() : nullptr;
        if (!dry) {
            return;
        }
        dry->gameObject().setActive(false);
        if (ItemDefDrag_2* wet = c->_broomWet.get()) {
            // The wet broom takes over the exact spot where the dry one ended its dips, so the
            // swap does not show as a jump.
            wet->transform().setPosition(dry->transform().position());
            wet->gameObject().setActive(true);
        }
    });
}

void WaterBucketControl::RegisterBroomPlacementOnDirt() {
    plat::SkeletonAnimation* spine = _broomSpine.get();
    // Checked before anything is hidden: without the sweeping animation the dirt and the wet broom
    // stay as they are.
    if (!spine) {
        return;
    }
    spine->gameObject().setActive(true);
    if (plat::SpriteRenderer* dirt = _floorDirt.get()) {
        dirt->gameObject().setActive(false);
    }
    if (ItemDefDrag_2* wet = _broomWet.get()) {
        wet->gameObject().setActive(false);
    }
    SoundManager::PlaySound(_broomFloor, 1.0f);
    plat::Handle<WaterBucketControl> self(this);
    // The dirty broom is made draggable from the clip's callback, not at once, so the player
    // cannot pick it up in mid-sweep.
    clips_.once(*spine, spine->currentAnimationName(0), [self] {
        if (ItemDefDrag_2* dirty = self ? self->_dirtyBroom.get() : nullptr) {
            dirty->enableInteraction(true);
        }
    });
}

// The dirt fades into the water while the broom is being dipped, as neither tween waits for the
// other.
void WaterBucketControl::RegisterDirtyBroomPlacementInBucket() {
    if (plat::SpriteRenderer* dirt = _bucketDirt.get()) {
        dirt->setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
        dirt->gameObject().setActive(true);
        fade(*dirt, 1.0f, DIRT_TIME);
    }
    ItemDefDrag_2* dirty = _dirtyBroom.get();
    if (!dirty) {
        return;
    }
    plat::Handle<WaterBucketControl> self(this);
    dip(*dirty, RINSE_DIPS).onComplete([self] {
        WaterBucketControl* c = self.get();
        ItemDefDrag_2* d = c ? c->_dirtyBroom.get() : nullptr;
        if (!d) {
            return;
        }
        // The return position is local to the broom's parent. The find is activated after this
        // move, so it cannot be clicked while the broom is still on its way.
        c->engine()
            .tweens()
            .moveLocal(d->gameObject(), c->DirtyBroomReturnPos, PUT_ASIDE_TIME)
            .onComplete([self] {
                if (plat::GameObject* find = self ? self->FF_BucketClickCatcher.get() : nullptr) {
                    find->setActive(true);
                }
            });
    });
}

} // namespace game
