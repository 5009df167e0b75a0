#pragma once

#include "core/SheriffSkin.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "ui/narrative/ICharacterNarrative.h"
#include "ui/narrative/Narrative.h"

#include <functional>
#include <optional>

namespace game {

// The voiced speech window. Stand-in until the voiced speech is built: lines are never voiced, so
// it only keeps the open line and its callbacks; the close button's action closes it.
class CharacterNarrative_Scrollable : public plat::Component, public ICharacterNarrative {
public:
    SheriffSkin skin = SheriffSkin::Default;

    virtual void ShowDialog(const Narrative& narrative, bool isLeft,
                            std::function<void()> closeCallbackAction);
    virtual plat::Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                 std::function<void()> closeCallbackAction);
    virtual void ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction);
    virtual plat::Routine ShowMonologWaitForClose(Narrative narrative,
                                                  std::function<void()> closeCallbackAction);

    void OnNarrativeCloseButtonClicked();
    void SetSkin(SheriffSkin s) { skin = s; }
    bool isOpened() const { return isOpened_; }
    const std::optional<Narrative>& current() const { return current_; }

private:
    plat::Action<> closeCallback_;
    std::optional<Narrative> current_;
    bool isOpened_ = false;
};

} // namespace game
