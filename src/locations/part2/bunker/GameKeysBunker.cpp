/*
 * Runs one turn of the panel at a time as a chain of tweens. A key click goes to the logic, locks
 * the keys and slides the base out; there the lamps are refreshed, and the state decides between
 * the winning routine and sliding back, which unlocks the keys again. startGame has to come before
 * the first click, since init creates the logic, and onGameCompleted reports the win.
 */
#include "locations/part2/bunker/GameKeysBunker.h"

#include "core/sound/SoundManager.h"
#include "locations/part2/bunker/BunkerKey.h"
#include "locations/part2/bunker/BunkerLamp.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kPanelDrop = 5.0f;
constexpr float kPanelDropDuration = 1.5f;
constexpr float kPanelDropOvershoot = 0.8f;
} // namespace

// Meant to run once, which startGame ensures by its flag: it records the base's resting x before a
// slide moves it, and a second run would add the key listeners again.
void GameKeysBunker::init() {
    isInitialized = true;
    if (plat::GameObject* base = keyBase.get()) {
        keyBaseOriginPosX = base->transform().localPosition().x;
    }
    logic_.emplace(static_cast<int>(keys.size()), WIN_STATE);
    plat::Handle<GameKeysBunker> self(this);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (BunkerKey* k = keys[i].get()) {
            // The index given here identifies the key when keyClicked calls flip, so its place in
            // the list matters; an empty slot still uses up its number.
            k->init(static_cast<int>(i));
            k->onKeyClicked.add([self](BunkerKey* key, bool on) {
                if (GameKeysBunker* g = self.get()) {
                    g->keyClicked(key, on);
                }
            });
        }
        if (i < lamps.size() && lamps[i]) {
            lamps[i]->init();
        }
    }
}

void GameKeysBunker::startGame() {
    if (!isInitialized) {
        init();
    }
    gameObject().setActive(true);
    logic_->reset();
    turnOnLamps(false);
    for (auto& k : keys) {
        if (k) {
            k->reset();
        }
    }
}

void GameKeysBunker::turnOnLamps(bool on) {
    for (auto& l : lamps) {
        if (l) {
            l->turnOn(on);
        }
    }
}

// With WIN_STATE 12, binary 01100, and only key 2 up, the state is 4: keys 0, 1, 2 and 4 match and
// light their lamps, while lamp 3 stays dark.
void GameKeysBunker::updateLamps() {
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        if (lamps[i]) {
            lamps[i]->turnOn(logic_ && logic_->matches(static_cast<int>(i)));
        }
    }
}

void GameKeysBunker::enableKeys(bool enable) {
    for (auto& k : keys) {
        if (k) {
            k->enableInteraction(enable);
        }
    }
}

void GameKeysBunker::keyClicked(BunkerKey* key, bool) {
    if (!logic_ || !logic_->flip(key->index())) {
        return;
    }
    SoundManager::PlaySound(keyTurnSound, 1.0f);
    enableKeys(false);
    slidOut();
}

// Without a win the keys stay locked for 2.8 s: 0.3 delay and 1.0 out, then 1.0 with the lamps
// showing and 0.5 back.
void GameKeysBunker::slidOut() {
    plat::GameObject* base = keyBase.get();
    if (!base) {
        return;
    }
    auto& tweens = engine().tweens();
    plat::Handle<GameKeysBunker> self(this);
    tweens.moveLocalX(*base, keyBaseRightPos, SLIDE_OUT_DURATION)
        .setDelay(SLIDE_OUT_DELAY)
        .setEase(plat::Ease::InBack)
        .onComplete([self] {
            GameKeysBunker* g = self.get();
            if (!g) {
                return;
            }
            g->updateLamps();
            if (g->isGameOver()) {
                if (g->logic_->checkDone()) {
                    g->startRoutine(g->onGameOver());
                }
                return;
            }
            plat::GameObject* b = g->keyBase.get();
            if (!b) {
                return;
            }
            g->engine()
                .tweens()
                .moveLocalX(*b, g->keyBaseOriginPosX, SLIDE_BACK_DURATION)
                .setDelay(SLIDE_BACK_DELAY)
                .onStart([self] {
                    // Runs once the delay is over, so the lamps stay readable until the base
                    // starts back; the panel is unsolved on this path, so this puts them out.
                    if (GameKeysBunker* k = self.get()) {
                        k->turnOnLamps(k->isGameOver());
                    }
                })
                .onComplete([self] {
                    if (GameKeysBunker* k = self.get()) {
                        k->logic_->checkDone();
                        k->enableKeys(true);
                    }
                });
        });
}

// Completion is reported 1.4 s in, while the panel, started at 0.4 s and moving for 1.5 s, is
// still dropping; listeners can't count on it being hidden.
plat::Routine GameKeysBunker::onGameOver() {
    turnOnLamps(false);
    co_await plat::WaitForSeconds{0.2f};
    turnOnLamps(true);
    co_await plat::WaitForSeconds{0.1f};
    turnOnLamps(false);
    co_await plat::WaitForSeconds{0.1f};
    turnOnLamps(true);
    if (plat::GameObject* panel = lampsPanel.get()) {
        plat::Handle<plat::GameObject> p(panel);
        engine()
            .tweens()
            .moveY(*panel, panel->transform().position().y - kPanelDrop, kPanelDropDuration)
            .setEase(plat::Ease::InBack, kPanelDropOvershoot)
            .onComplete([p] {
                if (p) {
                    p->setActive(false);
                }
            });
    }
    co_await plat::WaitForSeconds{1.0f};
    onGameCompleted.invoke();
}

} // namespace game
