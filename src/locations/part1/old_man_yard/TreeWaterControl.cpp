/*
 * Swaps a dragged valve for a clickable one and, once that is clicked, runs the water and grows a
 * branch. onStarted hides the clickable valve, the water and the branch; valvePlaced makes the
 * swap; valveClicked starts the turn, the water and the branch from the same moment. Each part is
 * tested before use, so a missing one drops only its own step.
 */
#include "locations/part1/old_man_yard/TreeWaterControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ItemInter.h"
#include "locations/kit/LocationSetSound.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kTurn = -540.0f;
constexpr float kTurnDuration = 1.5f;
constexpr float kGrowDelay = 1.5f;
constexpr float kGrowDuration = 1.0f;
} // namespace

void TreeWaterControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (ItemInter* v = valveClick.get()) {
        v->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* w = water.get()) {
        w->setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    if (ItemInter* b = branch.get()) {
        b->gameObject().setActive(false);
    }
}

void TreeWaterControl::valvePlaced() {
    if (ItemInter* v = valveClick.get()) {
        v->gameObject().setActive(true);
    }
    if (ItemInter* v = valveDrag.get()) {
        v->gameObject().setActive(false);
    }
}

void TreeWaterControl::valveClicked() {
    auto& tweens = engine().tweens();
    if (ItemInter* v = valveClick.get()) {
        // The turn is relative, so a second click would add another -540 degrees; switching
        // interaction off first prevents that.
        v->enableInteraction(false);
        // A turn and a half, added to where it stands.
        tweens.rotateLocal(v->gameObject(), {0.0f, 0.0f, kTurn}, kTurnDuration, plat::RotateMode::Beyond360)
            .setRelative();
    }
    if (plat::SpriteRenderer* w = water.get()) {
        fade(*w, 1.0f, kTurnDuration);
    }
    if (ItemInter* b = branch.get()) {
        b->gameObject().setActive(true);
        // Starting from zero keeps the branch out of sight during the delay. It begins to grow at
        // 1.5 s, as the valve stops, and can be used at 1.5 + 1.0 = 2.5 s.
        b->transform().setLocalScale(glm::vec3(0.0f));
        // The callback runs seconds later, so it holds a handle and tests it instead of keeping
        // the raw pointer.
        plat::Handle<ItemInter> grown(b);
        tweens.scale(b->gameObject(), branchDestScale, kGrowDuration)
            .setDelay(kGrowDelay)
            .onComplete([grown] {
                if (ItemInter* g = grown.get()) {
                    g->enableInteraction(true);
                }
            });
    }
    ItemInter* v = valveClick.get();
    playLocationSetSound(v ? v->location() : nullptr, audioSource_.get(), &BilliesYardSounds::waterFlowing);
}

} // namespace game
