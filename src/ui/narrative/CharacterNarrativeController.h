#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrative_Scrollable.h"
#include "ui/narrative/ICharacterNarrative.h"
#include "ui/narrative/Narrative.h"

#include <functional>

namespace game {

// The scene-wide entry to the speech windows: a line with a recording goes to the voiced window,
// every other line to the plain one. Unwired windows are found on the controller's object, then
// in the scene.
class CharacterNarrativeController : public plat::Component, public ICharacterNarrative {
public:
    static CharacterNarrativeController* Instance() { return instance_; }

    plat::Handle<CharacterNarrative> _characterNarrative;
    plat::Handle<CharacterNarrative_Scrollable> _characterNarrativeScrollable;

    virtual void ShowDialog(const Narrative& narrative, bool isLeft,
                            std::function<void()> closeCallbackAction);
    virtual plat::Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                 std::function<void()> closeCallbackAction);
    virtual void ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction);
    virtual plat::Routine ShowMonologWaitForClose(Narrative narrative,
                                                  std::function<void()> closeCallbackAction);

    CharacterNarrative* plainWindow();
    CharacterNarrative_Scrollable* voicedWindow();
    // A line is open in either window.
    bool isOpened();
    // The open window's close button: closes the line at once, its callbacks run.
    void closeCurrent();

    void onCreated() override;
    void onDestroyed() override;

private:
    static inline CharacterNarrativeController* instance_ = nullptr;
};

} // namespace game
