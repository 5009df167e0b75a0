/*
 * Runs a safe whose digit buttons must show the code. setUp stores the code, gives each button a
 * start value and listens for its clicks; a button has already stepped its digit when its click
 * arrives here, so btnClicked only compares the whole row and raises OnSafeUnlocked on a match.
 * The doors do not move by themselves: whoever handles the event calls openSafe.
 */
#include "interaction/goals/ItemSafeBase.h"

#include "interaction/goals/DigitLockRules.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"

#include <fmt/format.h>

namespace game {

void ItemSafeBase::setUp(std::vector<int> pass, int maxIndexValueForButton) {
    // Both values must be stored before the loop, because GetInitialValue reads them. Each call
    // also adds a listener to every button, so set a safe up once.
    password_ = std::move(pass);
    maxIndexValue_ = maxIndexValueForButton;
    // The listeners hold a handle, not a bare pointer, so a click that comes after the safe is
    // gone does nothing.
    plat::Handle<ItemSafeBase> self(this);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        ItemSafeNumBtn* btn = btns[i].get();
        if (!btn) {
            continue;
        }
        const int ind = static_cast<int>(i);
        btn->Setup(ind, GetInitialValue(ind), maxIndexValueForButton);
        btn->clickedEvent.add([self](int clickedIndex) {
            if (ItemSafeBase* safe = self.get()) {
                safe->btnClicked(clickedIndex);
            }
        });
    }
}

int ItemSafeBase::GetInitialValue(int index) {
    const bool hasCode = index >= 0 && index < static_cast<int>(password_.size());
    // A single possible value that is the code leaves nothing else to draw: start on it rather
    // than draw forever.
    if (maxIndexValue_ <= 0 && hasCode && password_[static_cast<std::size_t>(index)] == 0) {
        plat::Log::warn("SAFE", "'{}': no start value differs from the code at {}", gameObject().name(),
                        index);
    }
    return DigitLockRules(password_, maxIndexValue_).startDigit(engine().random(), index);
}

bool ItemSafeBase::isPasswordMatched() {
    bool matched = true;
    // The loop runs on after a mismatch so that the log shows each button's digit. Code 3, 1
    // against buttons 3, 2 fails at i = 1. An empty code skips the loop and returns true.
    for (std::size_t i = 0; i < password_.size(); ++i) {
        // A code longer than the row of buttons can never be shown.
        ItemSafeNumBtn* btn = i < btns.size() ? btns[i].get() : nullptr;
        if (!btn) {
            matched = false;
            continue;
        }
        plat::Log::line(fmt::format("btns[{0}].CurrentNumber: {1}", i, btn->CurrentNumber()));
        if (btn->CurrentNumber() != password_[i]) {
            matched = false;
        }
    }
    plat::Log::line("-------------------");
    return matched;
}

void ItemSafeBase::btnClicked(int) {
    if (isPasswordMatched()) {
        OnSafeUnlocked.invoke();
    }
}

void ItemSafeBase::clicked() {
    OnSafeClicked.invoke();
}

void ItemSafeBase::openSafe(bool open) {
    if (plat::GameObject* o = doorOpened.get()) {
        o->setActive(open);
    }
    if (plat::GameObject* c = doorClosed.get()) {
        c->setActive(!open);
    }
}

void ItemSafeBase::enableButtonsInteraction(bool enable) {
    for (auto& b : btns) {
        if (ItemSafeNumBtn* btn = b.get()) {
            btn->enableInteraction(enable);
        }
    }
}

} // namespace game
