#include "ui/narrative/CharacterNarrative_Scrollable.h"

#include "platform/log/Log.h"

#include <memory>

namespace game {

void CharacterNarrative_Scrollable::ShowDialog(const Narrative& narrative, bool,
                                               std::function<void()> closeCallbackAction) {
    if (closeCallbackAction) {
        closeCallback_.add(std::move(closeCallbackAction));
    }
    plat::Log::line("Subscribe callback");
    current_ = narrative;
    isOpened_ = true;
}

void CharacterNarrative_Scrollable::ShowMonolog(const Narrative& narrative,
                                                std::function<void()> closeCallbackAction) {
    ShowDialog(narrative, true, std::move(closeCallbackAction));
}

plat::Routine
CharacterNarrative_Scrollable::ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                      std::function<void()> closeCallbackAction) {
    auto closed = std::make_shared<bool>(false);
    ShowDialog(narrative, isLeft, [closed, closeCallbackAction] {
        *closed = true;
        if (closeCallbackAction) {
            closeCallbackAction();
        }
    });
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

plat::Routine
CharacterNarrative_Scrollable::ShowMonologWaitForClose(Narrative narrative,
                                                       std::function<void()> closeCallbackAction) {
    co_await ShowDialogWaitForClose(std::move(narrative), true, std::move(closeCallbackAction));
}

void CharacterNarrative_Scrollable::OnNarrativeCloseButtonClicked() {
    isOpened_ = false;
    current_.reset();
    plat::Action<> callbacks = std::move(closeCallback_);
    closeCallback_.clear();
    callbacks.invoke();
    plat::Log::line("invoke callback");
}

} // namespace game
