#include "ui/narrative/CharacterNarrativeController.h"

#include "platform/scene/Engine.h"

#include <memory>

namespace game {

void CharacterNarrativeController::onCreated() {
    if (!instance_) {
        instance_ = this;
    } else if (instance_ != this) {
        engine().destroy(*this);
    }
}

void CharacterNarrativeController::onDestroyed() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void CharacterNarrativeController::ShowDialog(const Narrative& narrative, bool, std::function<void()> close) {
    current_ = narrative;
    close_ = std::move(close);
    monolog_ = false;
}

void CharacterNarrativeController::ShowMonolog(const Narrative& narrative, std::function<void()> close) {
    current_ = narrative;
    close_ = std::move(close);
    monolog_ = true;
}

void CharacterNarrativeController::closeCurrent() {
    if (!current_) {
        return;
    }
    current_.reset();
    // The callback may open the next line: take it out first.
    auto cb = std::move(close_);
    close_ = nullptr;
    if (cb) {
        cb();
    }
}

plat::Routine CharacterNarrativeController::ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                                   std::function<void()> close) {
    // Shared: the line may outlive a stopped routine.
    auto closed = std::make_shared<bool>(false);
    ShowDialog(narrative, isLeft, [closed, close] {
        *closed = true;
        if (close) {
            close();
        }
    });
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

plat::Routine CharacterNarrativeController::ShowMonologWaitForClose(Narrative narrative,
                                                                    std::function<void()> close) {
    auto closed = std::make_shared<bool>(false);
    ShowMonolog(narrative, [closed, close] {
        *closed = true;
        if (close) {
            close();
        }
    });
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

} // namespace game
