/*
 * Drives the hammer from its placing to the last fallen rock. hammerPlaced() starts swing(false);
 * its end moves the hammer to the second spot and starts swing(true), whose end hides the hammer
 * and fires OnAnimationComplete. Within each swing hit() runs twice, dropping the next group of
 * rocks and playing the next sound, with _rockIndex and _hammerHitIndex carrying the progress
 * across both swings.
 */
#include "locations/part3/stone_house/HammerControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/stone_house/StoneHouseAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void HammerControl::onStarted() {
    if (StoneHouseAudioManager* audio = StoneHouseAudioManager::Instance()) {
        for (StoneHouseSound& s : _rockSounds) {
            // PlaySound() finds a record by its name in the manager's list, so the sounds must be
            // added there before the first blow.
            audio->AddSound(s);
        }
    }
    if (ItemDefDrag_2* hammer = _hammer.get()) {
        plat::Handle<HammerControl> self(this);
        hammer->actionFinishedCallback.add([self] {
            if (HammerControl* c = self.get()) {
                c->hammerPlaced();
            }
        });
    }
}

void HammerControl::hammerPlaced() {
    _rockIndex = 0;
    swing(false);
}

void HammerControl::swing(bool last) {
    ItemDefDrag_2* hammer = _hammer.get();
    if (!hammer) {
        return;
    }
    plat::Handle<HammerControl> self(this);
    // Each swing counts from zero in its own counter; it is held by pointer because the callback's
    // captured values are read-only.
    auto legs = std::make_shared<int>(0);
    // Four legs of 0.15 s go up, down, up, down, so a swing lasts 0.6 s and ends at the starting
    // angle.
    engine()
        .tweens()
        .rotateLocal(hammer->gameObject(), {0.0f, 0.0f, SWING_ANGLE}, SWING)
        .setLoops(SWING_LEGS, plat::LoopType::Yoyo)
        .onStepComplete([self, legs] {
            // The blow lands as the hammer comes back down, on the 2nd and 4th leg.
            if (++*legs % 2 == 0) {
                if (HammerControl* c = self.get()) {
                    c->hit();
                }
            }
        })
        .onComplete([self, last] {
            HammerControl* c = self.get();
            ItemDefDrag_2* h = c ? c->_hammer.get() : nullptr;
            if (!h) {
                return;
            }
            if (last) {
                h->gameObject().setActive(false);
                c->OnAnimationComplete.invoke();
                return;
            }
            const glm::vec3 to{c->_secondHitPosition.x, c->_secondHitPosition.y, 0.0f};
            c->engine().tweens().moveLocal(h->gameObject(), to, MOVE_OVER).onComplete([self] {
                if (HammerControl* hc = self.get()) {
                    hc->swing(true);
                }
            });
        });
}

void HammerControl::hit() {
    // Eight rocks give two per blow: indexes 0-1, 2-3, 4-5 and 6-7. The division drops a
    // remainder, so the pile should hold a multiple of four.
    const std::size_t n = _rocks.size() / 4;
    for (std::size_t k = 0; k < n && _rockIndex + k < _rocks.size(); ++k) {
        if (plat::GameObject* rock = _rocks[_rockIndex + k].get()) {
            const float x = rock->transform().position().x;
            engine().tweens().moveLocal(*rock, {x, ROCK_FALL_Y, 0.0f}, ROCK_FALL).setEase(plat::Ease::InQuad);
        }
    }
    _rockIndex += n;
    if (static_cast<std::size_t>(_hammerHitIndex) < _rockSounds.size()) {
        if (StoneHouseAudioManager* audio = StoneHouseAudioManager::Instance()) {
            audio->PlaySound(_rockSounds[static_cast<std::size_t>(_hammerHitIndex)]);
        }
    }
    _hammerHitIndex += 1;
}

} // namespace game
