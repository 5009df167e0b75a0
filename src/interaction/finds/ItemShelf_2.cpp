/*
 * Switches a shelf between two objects and keeps no separate flag: whether the opened object is
 * active is the state. openShelf ignores a request for the current state, and otherwise fires the
 * event, plays a sound and switches the objects, in that order. The start goes straight to
 * setState, so it causes neither event nor sound.
 */
#include "interaction/finds/ItemShelf_2.h"

#include "core/sound/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace game {

void ItemShelf_2::onStarted() {
    plat::Log::line(
        fmt::format("Name: {}, openedAtStart: {}", gameObject().name(), openedAtStart ? "True" : "False"));
    setState(openedAtStart);
    enableInteraction(isInteractionEnabledAtStart);
}

void ItemShelf_2::enableInteraction(bool enable) {
    // Covers the hidden object as well, so the setting still holds after the shelf is switched.
    for (const auto* state : {&closedState, &openedState}) {
        if (plat::GameObject* go = state->get()) {
            for (plat::Collider2D* c : go->getComponents<plat::Collider2D>()) {
                c->setEnabled(enable);
            }
        }
    }
}

bool ItemShelf_2::isOpened() const {
    plat::GameObject* opened = openedState.get();
    // False without an opened object, in which case openShelf(false) returns at once.
    return opened && opened->activeSelf();
}

void ItemShelf_2::openShelf(bool open) {
    if (open == isOpened()) {
        return;
    }
    // Fires before the objects are switched, so a listener that asks isOpened() gets the old state
    // and must use the argument for the new one.
    OnClicked.invoke(open);
    if (open) {
        playOpenShelfSound();
    } else {
        playCloseShelfSound();
    }
    setState(open);
}

void ItemShelf_2::setState(bool open) {
    if (plat::GameObject* opened = openedState.get()) {
        opened->setActive(open);
    }
    if (plat::GameObject* closed = closedState.get()) {
        closed->setActive(!open);
    }
}

void ItemShelf_2::playOpenShelfSound() {
    if (disableOpenAudioFX || isPlayingFromSTART) {
        return;
    }
    SoundManager::PlaySound(openSound ? openSound : SoundManager::shared().soundsData().lockerOpen.clip,
                            1.0f);
}

void ItemShelf_2::playCloseShelfSound() {
    if (disableCloseAudioFX || isPlayingFromSTART) {
        return;
    }
    // Without a clip of its own, closing uses the same default clip as opening.
    SoundManager::PlaySound(closeSound ? closeSound : SoundManager::shared().soundsData().lockerOpen.clip,
                            1.0f);
}

} // namespace game
