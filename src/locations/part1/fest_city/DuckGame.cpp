/*
 * Runs the shooting stall by joining the gun panel, the ducks and the rules in logic_. startGame
 * raises the first ducks and binds the gun; each shot comes back through shotFired, is judged by
 * logic_, and leads to a burst, a win or a reload. Closing and winning both go through stopGame,
 * which unbinds the gun and puts the ducks away. isGunAnimating is set when the panel is told to
 * move and cleared by the gun's callback; until then the stall neither opens nor closes on a
 * click.
 */
#include "locations/part1/fest_city/DuckGame.h"

#include "core/sound/SoundManager.h"
#include "core/util/Extensions.h"
#include "locations/part1/fest_city/Duck.h"
#include "locations/part1/fest_city/GunControll.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "services/AnalyticsHelper.h"

namespace game {

void DuckGame::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    stopGame();
    if (GunControll* g = gun.get()) {
        plat::Handle<DuckGame> self(this);
        g->animFinishedCallback = [self] {
            if (self) {
                self->gunAnimFinished();
            }
        };
    }
}

void DuckGame::bindGun(bool bound) {
    GunControll* g = gun.get();
    if (!g) {
        return;
    }
    // The gun reports loads and shots only while a run is open; with the callbacks empty, a closed
    // stall hears nothing from it.
    if (!bound) {
        g->loadedCallback = nullptr;
        g->shotFiredCallback = nullptr;
        return;
    }
    plat::Handle<DuckGame> self(this);
    g->loadedCallback = [self] {
        if (self) {
            self->gunLoaded();
        }
    };
    g->shotFiredCallback = [self](glm::vec2 p) { return self ? self->shotFired(p) : false; };
}

void DuckGame::startGame() {
    // A won stall stays shut, and a second click while the panel slides cannot restart the run.
    if (logic_.state() == DuckGameLogic::State::won || isGunAnimating) {
        return;
    }
    isGunAnimating = true;
    GunControll* g = gun.get();
    if (g) {
        g->show();
    }
    Extensions::Shuffle(ducks);
    logic_.start();
    if (plat::Collider2D* c = outsideClickCollider.get()) {
        c->setEnabled(true);
    }
    plat::Handle<DuckGame> self(this);
    for (auto& h : ducks) {
        if (Duck* d = h.get()) {
            d->duckHidCallback = [self](Duck* duck) {
                if (self) {
                    self->duckHid(duck);
                }
            };
            // Putting a duck down stops its cycle without calling the callback just set, so the
            // fresh counts stay as they are.
            d->deactivate();
        }
    }
    // These ducks are already in the count of three that logic_.start() set, so duckRaised is not
    // called for them. The size check covers a shorter list.
    for (std::size_t i = 0; i < ducks.size() && i < static_cast<std::size_t>(DUCK_TO_SHOOT); ++i) {
        if (Duck* d = ducks[i].get()) {
            d->activate();
        }
    }
    if (g) {
        g->loadGun(DUCK_TO_SHOOT);
    }
    bindGun(true);
    if (plat::Collider2D* c = tubzikClickCollider.get()) {
        c->gameObject().setActive(false);
    }
    AnalyticsHelper::logDuckGameOpened();
}

void DuckGame::stopGame() {
    isGunAnimating = true;
    if (GunControll* g = gun.get()) {
        g->hide();
    }
    logic_.stop();
    if (plat::Collider2D* c = outsideClickCollider.get()) {
        c->setEnabled(false);
    }
    for (auto& h : ducks) {
        if (Duck* d = h.get()) {
            d->duckHidCallback = nullptr;
            d->deactivate();
        }
    }
    bindGun(false);
}

void DuckGame::gameWon() {
    stopGame();
    // A win switches off the whole objects, the keeper's included, whereas hideDucksGame turns the
    // keeper back on so that the stall can be opened again.
    for (plat::Collider2D* c : {outsideClickCollider.get(), tubzikClickCollider.get()}) {
        if (c) {
            c->gameObject().setActive(false);
        }
    }
    OnGameFinished.invoke();
    AnalyticsHelper::logDuckGameFinished();
}

void DuckGame::hideDucksGame() {
    if (isGunAnimating) {
        return;
    }
    if (plat::Collider2D* c = tubzikClickCollider.get()) {
        c->gameObject().setActive(true);
    }
    stopGame();
    AnalyticsHelper::logDuckGameClosed();
}

void DuckGame::refill() {
    for (auto& h : ducks) {
        // Asked again for each duck, as every raise changes the answer: with two to hit and one in
        // play, one more comes up and the loop ends.
        if (!logic_.wantsDuck()) {
            return;
        }
        Duck* d = h.get();
        if (d && !d->isBusy()) {
            d->activate();
            logic_.duckRaised();
        }
    }
}

void DuckGame::duckHid(Duck*) {
    if (logic_.state() != DuckGameLogic::State::playing) {
        return;
    }
    Extensions::Shuffle(ducks);
    // After a first hit both counts go from 3 to 2, so refill raises none. If another duck then
    // hides by itself, 1 is below 2 and one comes up.
    logic_.duckHid();
    refill();
}

void DuckGame::gunLoaded() {
    logic_.reloaded();
    // The display shows what the stall counts, whatever the reload was asked to load.
    if (GunControll* g = gun.get()) {
        g->updateInfo(logic_.ducksCounter(), DUCK_TO_SHOOT, logic_.ducksCounter());
    }
}

bool DuckGame::shotFired(glm::vec2 point) {
    Duck* duck = nullptr;
    if (auto* world = engine().findSystem<plat::PhysicsWorld>()) {
        for (plat::Collider2D* c : world->overlapPoint(point, 1u << DUCK_LAYER)) {
            if ((duck = c->gameObject().getComponent<Duck>())) {
                break;
            }
        }
    }
    // No duck under the point, or one that is still flipping or bursting, counts as a miss.
    const DuckGameLogic::Shot shot = logic_.shoot(duck && duck->isReadyForShot());
    switch (shot) {
    case DuckGameLogic::Shot::refused:
        return true; // not a miss: nothing was shot at
    case DuckGameLogic::Shot::hit:
    case DuckGameLogic::Shot::won: {
        duck->shoot();
        if (GunControll* g = gun.get()) {
            g->updateInfo(logic_.ducksCounter(), DUCK_TO_SHOOT, logic_.ducksCounter());
        }
        if (shot == DuckGameLogic::Shot::won) {
            gameWon();
        } else {
            // Shooting stopped the duck's show cycle, which would have reported it hidden, so its
            // leaving is counted here by hand.
            duckHid(duck);
        }
        SoundManager::shared().PlaySound(audioSource_.get(), shootSound, false, 0.0f);
        AnalyticsHelper::logDuckGameDuckShot();
        return true;
    }
    case DuckGameLogic::Shot::missed:
        break;
    }
    if (GunControll* g = gun.get()) {
        g->reloadGun(DUCK_TO_SHOOT);
    }
    // The miss put the count to hit back to three, but a duck is raised here only when none is in
    // play; otherwise the next one to hide triggers the refill.
    if (logic_.raiseFirstAfterMiss() && !ducks.empty()) {
        if (Duck* d = ducks.front().get()) {
            d->activate();
        }
    }
    SoundManager::shared().PlaySound(audioSource_.get(), missSound, false, 0.0f);
    AnalyticsHelper::logDuckGameSuckMissed();
    return false;
}

} // namespace game
