/*
 * Runs the puzzle from shuffle to finish. initGame resets the gears, shuffles their states and
 * then shows them, leaving them deaf until enableInteraction(false) hands them the clicks. Player
 * clicks and the skip both end in gearClicked, which reports the finish once.
 */
#include "locations/part2/fbi_storage/GearGame.h"

#include "locations/part2/fbi_storage/Gear.h"
#include "locations/part2/fbi_storage/GearRules.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void GearGame::onStarted() {
    col_ = gameObject().getComponent<plat::Collider2D>();
    initGame();
}

void GearGame::initGame() {
    finished_ = false;
    plat::Handle<GearGame> self(this);
    std::vector<GearRules::Setup> setups;
    for (auto& h : gears) {
        Gear* g = h.get();
        if (!g) {
            continue;
        }
        g->OnClicked.add([self] {
            if (self) {
                self->gearClicked();
            }
        });
        g->init();
        g->enableInteraction(false);
        GearRules::Setup setup;
        setup.clockwise = g->clockwiseDirection;
        setup.dependent = static_cast<int>(setups.size()); // itself, unless another is named
        for (std::size_t i = 0; i < gears.size(); ++i) {
            // Both being empty would also compare equal, so an unset dependent is ruled out and
            // the gear keeps its own index.
            if (gears[i].get() == g->dependentGear.get() && g->dependentGear) {
                setup.dependent = static_cast<int>(i);
            }
        }
        setups.push_back(setup);
    }
    // Setup indices match gear indices only when no gear was passed over; this also lets the loops
    // below use the handles unchecked.
    if (setups.size() != gears.size()) {
        return; // a gear of the scene is gone: nothing to shuffle
    }
    GearRules rules(std::move(setups));
    for (int i : rules.shuffle(engine().random())) {
        gears[static_cast<std::size_t>(i)]->logicClick();
    }
    for (auto& h : gears) {
        h->setRotationToState();
    }
}

// Missing gears are passed over, so they cannot block the finish.
bool GearGame::isSolved() const {
    for (const auto& h : gears) {
        if (const Gear* g = h.get(); g && !g->isInRightState()) {
            return false;
        }
    }
    return true;
}

void GearGame::gearClicked() {
    // A skip after the solving click, or a click during the last turn, finishes nothing more.
    if (finished_ || !isSolved()) {
        return;
    }
    // Set before the listeners run, so isFinished is already true for them.
    finished_ = true;
    for (auto& h : gears) {
        if (Gear* g = h.get()) {
            g->enableInteraction(false);
        }
    }
    gameFinished.invoke();
}

void GearGame::enableInteraction(bool enable) {
    if (plat::Collider2D* c = col_.get()) {
        c->setEnabled(enable);
    }
    for (auto& h : gears) {
        if (Gear* g = h.get()) {
            // Once finished, the gears stay off whichever value is passed.
            g->enableInteraction(!finished_ && !enable);
        }
    }
}

void GearGame::skipGame() {
    if (finished_) {
        return;
    }
    for (auto& h : gears) {
        if (Gear* g = h.get()) {
            g->init();
            // Besides showing state 0, this kills a turn still running, which would otherwise
            // carry the gear away from home.
            g->updateRotation();
        }
    }
    gearClicked();
}

} // namespace game
