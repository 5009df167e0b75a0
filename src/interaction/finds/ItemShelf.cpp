/*
 * Toggles a shelf on each touch by switching a pair of colliders and a pair of objects in opposite
 * directions.
 */
#include "interaction/finds/ItemShelf.h"

#include "core/sound/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemShelf::onStarted() {
    ItemDefTouch::onStarted();
    if (plat::GameObject* opened = openedState.get()) {
        // Hidden before openShelf(false) so that the call finds no change and plays no sound at
        // start.
        opened->setActive(false);
    }
    openShelf(false);
}

void ItemShelf::touchDown() {
    onTouchedDown.invoke();
    // Runs before the flip, so code reached from here still reads the old isOpened().
    actionFinished();
    isOpened_ = !isOpened_;
    openShelf(isOpened_);
}

void ItemShelf::openShelf(bool open) {
    plat::GameObject* opened = openedState.get();
    // The same sound serves opening and closing; without an opened object the shelf is silent.
    if (opened && open != opened->activeSelf()) {
        SoundManager& sm = SoundManager::shared();
        sm.playLocationSound(sm.soundsData().lockerOpen, 0.0f);
    }
    if (plat::Collider2D* c = colliderOpened.get()) {
        c->setEnabled(open);
    }
    if (plat::Collider2D* c = colliderClosed.get()) {
        c->setEnabled(!open);
    }
    if (opened) {
        opened->setActive(open);
    }
    if (plat::GameObject* closed = closedState.get()) {
        closed->setActive(!open);
    }
}

} // namespace game
