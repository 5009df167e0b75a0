/*
 * Runs the tea scene once the teapot's drag has finished: the steam pictures fade in while a timer
 * of the same length runs, and the timer's end makes the symbol clickable, hides the water and
 * sends the teapot back.
 */
#include "locations/new_year/store/SteamSymbolControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void SteamSymbolControl::onStarted() {
    if (ItemDefDrag_2* pot = _teaPot.get()) {
        plat::Handle<SteamSymbolControl> self(this);
        pot->actionFinishedCallback.add([self] {
            if (self) {
                self->StartTeaAnimation();
            }
        });
    }
}

void SteamSymbolControl::onDestroyed() {
    animTween.kill();
}

void SteamSymbolControl::StartTeaAnimation() {
    for (const auto& h : _spritesToFade) {
        if (plat::SpriteRenderer* sr = h.get()) {
            // Alpha drops to zero before the picture is activated, so it does not flash at full
            // strength.
            sr->setColor(plat::Color::white().withAlpha(0.0f));
            sr->gameObject().setActive(true);
            fade(*sr, 1.0f, 2.0f).setEase(plat::Ease::Linear);
        }
    }
    // Counts from 2 to 0 over 2 seconds, matching the fades above, so teaPoured() runs about when
    // the steam is fully visible.
    timer_ = 2.0f;
    plat::Handle<SteamSymbolControl> self(this);
    animTween = engine().tweens().to<float>(
        *this, [self] { return self ? self->timer_ : 0.0f; },
        [self](const float& v) {
            if (self) {
                self->timer_ = v;
            }
        },
        0.0f, 2.0f);
    animTween.onComplete([self] {
        if (self) {
            self->teaPoured();
        }
    });
}

void SteamSymbolControl::teaPoured() {
    if (ItemDefClick* steam = FF_Steam.get()) {
        steam->enableInteraction(true);
    }
    if (plat::SpriteRenderer* water = _water.get()) {
        water->gameObject().setActive(false);
    }
    if (ItemDefDrag_2* pot = _teaPot.get()) {
        auto& tweens = engine().tweens();
        // The pot glides back to its saved local position while the second tween takes off the
        // pouring tilt.
        tweens.moveLocal(pot->gameObject(), _teaPotPos, 0.4f).setEase(plat::Ease::Linear);
        tweens.rotateLocal(pot->gameObject(), glm::vec3(0.0f), 0.4f).setEase(plat::Ease::Linear);
    }
}

} // namespace game
