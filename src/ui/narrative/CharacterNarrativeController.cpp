/*
 * Sends each speech line to one of two windows: a line with VoiceOver goes to the voiced window if
 * there is one, and otherwise to the plain window. The window handles are filled on first use and
 * looked up again once they are empty. The show methods share this choice, while isOpened and
 * closeCurrent look at both windows, since both can be open at once. With no window found, a line
 * is dropped and its callback does not run.
 */
#include "ui/narrative/CharacterNarrativeController.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace game {

void CharacterNarrativeController::onCreated() {
    // The first controller created keeps the shared slot, and a later one destroys itself.
    if (!controller_) {
        controller_ = this;
    } else if (controller_ != this) {
        engine().destroy(*this);
    }
}

void CharacterNarrativeController::onDestroyed() {
    // A duplicate also passes through here when it is destroyed, and must not clear the slot of
    // the registered controller.
    if (controller_ == this) {
        controller_ = nullptr;
    }
}

CharacterNarrative* CharacterNarrativeController::plainWindow() {
    if (!_characterNarrative) {
        CharacterNarrative* found = gameObject().getComponent<CharacterNarrative>();
        // A search that finds nothing leaves the handle empty, so the next call searches again.
        _characterNarrative = found ? found : engine().findObjectOfType<CharacterNarrative>(true);
    }
    return _characterNarrative.get();
}

CharacterNarrative_Scrollable* CharacterNarrativeController::voicedWindow() {
    if (!_characterNarrativeScrollable) {
        auto* found = gameObject().getComponent<CharacterNarrative_Scrollable>();
        _characterNarrativeScrollable =
            found ? found : engine().findObjectOfType<CharacterNarrative_Scrollable>(true);
    }
    return _characterNarrativeScrollable.get();
}

void CharacterNarrativeController::ShowDialog(const Narrative& narrative, bool isLeft,
                                              std::function<void()> closeCallbackAction) {
    if (narrative.VoiceOver) {
        // Without a voiced window the line falls through to the plain one. The callback is moved
        // only inside a taken branch, so it is still intact there.
        if (auto* voiced = voicedWindow()) {
            voiced->ShowDialog(narrative, isLeft, std::move(closeCallbackAction));
            return;
        }
    }
    if (auto* plain = plainWindow()) {
        plain->ShowDialog(narrative, isLeft, std::move(closeCallbackAction));
    }
}

void CharacterNarrativeController::ShowMonolog(const Narrative& narrative,
                                               std::function<void()> closeCallbackAction) {
    if (narrative.VoiceOver) {
        if (auto* voiced = voicedWindow()) {
            voiced->ShowMonolog(narrative, std::move(closeCallbackAction));
            return;
        }
    }
    if (auto* plain = plainWindow()) {
        plain->ShowMonolog(narrative, std::move(closeCallbackAction));
    }
}

plat::Routine
CharacterNarrativeController::ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                     std::function<void()> closeCallbackAction) {
    // Chosen before the narrative is moved away, because the test reads VoiceOver from it.
    CharacterNarrative_Scrollable* voiced = narrative.VoiceOver ? voicedWindow() : nullptr;
    if (voiced) {
        co_await voiced->ShowDialogWaitForClose(std::move(narrative), isLeft, std::move(closeCallbackAction));
    } else if (auto* plain = plainWindow()) {
        co_await plain->ShowDialogWaitForClose(std::move(narrative), isLeft, std::move(closeCallbackAction));
    }
}

plat::Routine
CharacterNarrativeController::ShowMonologWaitForClose(Narrative narrative,
                                                      std::function<void()> closeCallbackAction) {
    CharacterNarrative_Scrollable* voiced = narrative.VoiceOver ? voicedWindow() : nullptr;
    if (voiced) {
        co_await voiced->ShowMonologWaitForClose(std::move(narrative), std::move(closeCallbackAction));
    } else if (auto* plain = plainWindow()) {
        // Lasts until the window closes. With no window the routine ends at once.
        co_await plain->ShowMonologWaitForClose(std::move(narrative), std::move(closeCallbackAction));
    }
}

bool CharacterNarrativeController::isOpened() {
    CharacterNarrative* plain = plainWindow();
    CharacterNarrative_Scrollable* voiced = voicedWindow();
    return (plain && plain->isOpened()) || (voiced && voiced->isOpened());
}

void CharacterNarrativeController::closeCurrent() {
    // The test is needed: the voiced window's close method does not check for itself whether a
    // line is open.
    if (CharacterNarrative_Scrollable* voiced = voicedWindow(); voiced && voiced->isOpened()) {
        voiced->OnNarrativeCloseButtonClicked();
    }
    if (CharacterNarrative* plain = plainWindow(); plain && plain->isOpened()) {
        plain->hide();
    }
}

} // namespace game
