/*
 * Runs the game on the lawn: Initialize wires each mole's callbacks to this object and sends up
 * the first mole. A mole that has gone down calls moleHasHidden, which sends up the next one. A
 * hit goes through moleHit to the rules, and their answer goes back to the mole and tells it
 * whether to be stunned or knocked out. Until the last hit, these callbacks alone keep the game
 * going.
 */
#include "locations/part1/old_man_yard/ItemMoleControl.h"

#include "locations/kit/LocationSetSound.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"
#include "locations/part1/old_man_yard/ItemMole_2.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemMoleControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    hitCounter = 0.0f;
    rules_ = MoleGameRules(static_cast<int>(moles.size()));
    // The callbacks hold a handle instead of this, so a call that comes after the control is gone
    // does nothing; hitCallback then answers false, an ordinary hit.
    plat::Handle<ItemMoleControl> self(this);
    for (std::size_t i = 0; i < moles.size(); ++i) {
        ItemMole_2* mole = moles[i].get();
        if (!mole) {
            continue;
        }
        mole->calmDown();
        mole->hasHiddenCallback.add([self] {
            if (self) {
                self->moleHasHidden();
            }
        });
        mole->hitCallback = [self] { return self ? self->moleHit() : false; };
        mole->collectHit.add([self] {
            if (self) {
                self->moleCollectHit();
            }
        });
        mole->index = static_cast<int>(i);
    }
    startAnotherMole(rules_.firstPick(engine().random()));
}

void ItemMoleControl::startAnotherMole(int moleInd) {
    // The rules answer -1 when there is nothing to pick, and no mole comes up.
    if (moleInd < 0 || moleInd >= static_cast<int>(moles.size())) {
        return;
    }
    curMole = moles[static_cast<std::size_t>(moleInd)];
    ItemMole_2* mole = curMole.get();
    if (!mole) {
        return;
    }
    mole->popUp();
    // The prize moves to each mole that comes up, so the one knocked out already has it. The
    // position is set after the parent because it is local to that mole.
    if (ItemDefClick* prize = moleCollectable.get()) {
        prize->transform().setParent(&mole->transform(), true);
        prize->transform().setLocalPosition({collectableLocalPos, 0.0f});
    }
}

void ItemMoleControl::moleHasHidden() {
    if (rules_.isOver()) {
        return;
    }
    startAnotherMole(rules_.nextPick(engine().random()));
}

bool ItemMoleControl::moleHit() {
    const bool last = rules_.hit();
    hitCounter = static_cast<float>(rules_.hits());
    if (!last) {
        playLocationSetSound(location(), audioSource_.get(), &BilliesYardSounds::moleDizzy);
        return false;
    }
    // This stops the mole just hit as well; the true returned below makes its clicked() call
    // knockOut, which turns its touches on again.
    for (auto& m : moles) {
        if (ItemMole_2* mole = m.get()) {
            mole->stopAllTheActions();
        }
    }
    playLocationSetSound(location(), audioSource_.get(), &BilliesYardSounds::racoonSadSound);
    return true;
}

void ItemMoleControl::moleCollectHit() {
    if (ItemDefClick* prize = moleCollectable.get()) {
        // The touch lands on the mole, so the prize's click is called from here.
        prize->clicked();
        if (plat::SpriteRenderer* sr = prize->sr()) {
            sr->setEnabled(true);
        }
    }
}

} // namespace game
