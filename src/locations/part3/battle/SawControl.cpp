/*
 * Plays the sawing as one routine: the saw slides to and fro at a pace set by its sound clips,
 * then the ghost tilts, drops to the place of its findable and is swapped for it. A missing saw or
 * ghost skips only its own part, and the findable is still shown at the end.
 */
#include "locations/part3/battle/SawControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void SawControl::onStarted() {
    setShown(ghostFindable, false);
}

void SawControl::OnSawPlaced() {
    if (_done) {
        return;
    }
    _done = true;
    startRoutine(sawing());
}

plat::Routine SawControl::sawing() {
    _sawing = true;
    auto& tweens = engine().tweens();
    // One stroke lasts as long as the longer clip; the floor of 0.05 keeps the length above zero
    // when neither clip is set.
    const float length = [this] {
        const float a = sawSound_1 ? sawSound_1->duration() : 0.0f;
        const float b = sawSound_2 ? sawSound_2->duration() : 0.0f;
        return std::max({a, b, 0.05f});
    }();
    if (ItemDefDrag_2* s = saw.get()) {
        plat::GameObject& go = s->gameObject();
        go.transform().setLocalPosition({sawStartPos, 0.0f});
        for (int pass = 0; pass < PASSES; ++pass) {
            // Even passes go to the end and odd ones back, so pass 9, the last, leaves the saw at
            // its start.
            const glm::vec2 to = pass % 2 == 0 ? sawEndPos : sawStartPos;
            co_await tweens.moveLocal(go, {to, 0.0f}, length).setEase(plat::Ease::Linear);
            SoundManager::PlaySound(pass % 2 == 0 ? sawSound_1 : sawSound_2, 1.0f);
        }
        go.setActive(false);
    }
    _sawing = false;
    plat::GameObject* g = ghost.get();
    ItemDefClick* found = ghostFindable.get();
    if (g) {
        co_await tweens.rotateLocal(*g, {0.0f, 0.0f, incline}, TIP_TIME).setEase(plat::Ease::Linear);
        tweens.killTweensOf(*g);
        if (found) {
            // The target is a local position, so the ghost lands on the findable only if both are
            // placed in the same parent space.
            tweens.moveLocal(*g, found->transform().localPosition(), DROP_TIME).setEase(plat::Ease::InSine);
            co_await tweens.rotate(*g, found->transform().eulerAngles(), DROP_TIME);
        }
    }
    SoundManager::PlaySound(ghostHitSound, 1.0f);
    if (g) {
        g->setActive(false);
    }
    setShown(ghostFindable, true);
}

} // namespace game
