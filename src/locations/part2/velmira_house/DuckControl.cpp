/*
 * Turns a click on the handle into a chain: the handle flickers between two sprites for a second,
 * then the stream shows and the water rises to its scene height, and at the top the stream goes
 * and the duck can be clicked. onStarted has to run first, since it records that height before
 * lowering the water.
 */
#include "locations/part2/velmira_house/DuckControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DuckControl::onStarted() {
    setShown(stream, false);
    if (plat::GameObject* w = water.get()) {
        const glm::vec3 p = w->transform().localPosition();
        originY_ = p.y;
        w->transform().setLocalPosition({p.x, waterStartY, 0.0f});
    }
}

void DuckControl::handleClicked() {
    if (plat::SpriteRenderer* h = handle.get()) {
        if (auto* c = h->gameObject().getComponent<ClickCatcher>()) {
            // Nothing in this class turns it on again, so a second click can't start a second
            // routine.
            c->enableInteraction(false);
        }
    }
    startRoutine(turnHandle());
}

plat::Routine DuckControl::turnHandle() {
    const double start = engine().time().time();
    // Set back far enough that the first pass switches at once: 0.08 + 1.0 = 1.08 s seems to have
    // passed, above the 0.08 s limit.
    double lastSwitch = start - HANDLE_FRAME - 1.0;
    bool first = true;
    while (engine().time().time() - start < HANDLE_TURN_DUR) {
        const double now = engine().time().time();
        if (now - lastSwitch > HANDLE_FRAME) {
            lastSwitch = now;
            const std::optional<plat::Sprite>& look = first ? handle_1 : handle_2;
            if (plat::SpriteRenderer* h = handle.get(); h && look) {
                h->setSprite(*look);
            }
            first = !first;
        }
        co_await plat::NextFrame{};
    }
    pour();
}

void DuckControl::pour() {
    setShown(stream, true);
    SoundManager::PlaySound(waterPourSound, 1.0f);
    plat::GameObject* w = water.get();
    if (!w) {
        return;
    }
    // A 2 s clip gives a rise of 1.2 * 2 = 2.4 s; with no clip the length counts as 1 s and the
    // rise takes 1.2 s.
    const float length = waterPourSound ? waterPourSound->duration() : 1.0f;
    plat::Handle<DuckControl> self(this);
    engine()
        .tweens()
        .moveLocalY(*w, originY_, POUR_LENGTHS * length)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (!self) {
                return;
            }
            setShown(self->stream, false);
            if (ItemDefClick* d = self->duck.get()) {
                d->enableInteraction(true);
            }
        });
}

} // namespace game
