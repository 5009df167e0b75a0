#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "ui/narrative/Narrative.h"

#include <functional>
#include <optional>

namespace game {

// The scene-wide entry to the speech windows. Stand-in until the speech window is built: it
// keeps the one open line and its close callback; closeCurrent() is the player's touch that
// closes it.
class CharacterNarrativeController : public plat::Component {
public:
    static CharacterNarrativeController* Instance() { return instance_; }

    virtual void ShowDialog(const Narrative& narrative, bool isLeft,
                            std::function<void()> closeCallbackAction);
    virtual plat::Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                 std::function<void()> closeCallbackAction);
    virtual void ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction);
    virtual plat::Routine ShowMonologWaitForClose(Narrative narrative,
                                                  std::function<void()> closeCallbackAction);

    bool isOpened() const { return current_.has_value(); }
    const std::optional<Narrative>& current() const { return current_; }
    bool currentIsMonolog() const { return monolog_; }
    void closeCurrent();

    void onCreated() override;
    void onDestroyed() override;

private:
    static inline CharacterNarrativeController* instance_ = nullptr;
    std::optional<Narrative> current_;
    std::function<void()> close_;
    bool monolog_ = false;
};

} // namespace game
