#pragma once

#include "core/texts/ICharacterNarrative.h"
#include "core/texts/Narrative.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrative_Scrollable.h"

#include <functional>

namespace game {

// The scene-wide entry to the speech windows: a line with a recording goes to the voiced window,
// every other line to the plain one. Unwired windows are found on the controller's object, then
// in the scene.
class CharacterNarrativeController : public plat::Component, public ICharacterNarrative {
public:
    // Only the controller registers as the speech controller.
    static CharacterNarrativeController* Instance() {
        return static_cast<CharacterNarrativeController*>(Controller());
    }

    plat::Handle<CharacterNarrative> _characterNarrative;
    plat::Handle<CharacterNarrative_Scrollable> _characterNarrativeScrollable;

    void ShowDialog(const Narrative& narrative, bool isLeft,
                    std::function<void()> closeCallbackAction) override;
    plat::Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                         std::function<void()> closeCallbackAction) override;
    void ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction) override;
    plat::Routine ShowMonologWaitForClose(Narrative narrative,
                                          std::function<void()> closeCallbackAction) override;

    CharacterNarrative* plainWindow();
    CharacterNarrative_Scrollable* voicedWindow();
    // A line is open in either window.
    bool isOpened();
    // The open window's close button: closes the line at once, its callbacks run.
    void closeCurrent();

    void onCreated() override;
    void onDestroyed() override;
};

} // namespace game
