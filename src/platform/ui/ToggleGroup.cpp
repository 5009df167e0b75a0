/*
 * Holds toggles by handle and switches the others off when one comes on. activeToggle() gives the
 * first live one that is on, which a toggle checks before it lets itself be switched off.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

namespace plat {

void ToggleGroup::add(Toggle& t) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const auto& h) { return h.get() == &t; })) {
        toggles_.emplace_back(t);
    }
}

void ToggleGroup::remove(Toggle& t) {
    std::erase_if(toggles_, [&](const auto& h) { return !h.get() || h.get() == &t; });
}

void ToggleGroup::notifyToggleOn(Toggle& on) {
    // Walks a copy, because setGroup() below calls remove() and add(), which change toggles_
    // during the loop.
    const auto toggles = toggles_;
    for (const auto& h : toggles) {
        Toggle* t = h.get();
        if (t && t != &on && t->isOn()) {
            // Bypass the keep-one rule: another toggle is on now.
            t->setGroup(nullptr);
            t->setIsOn(false);
            t->setGroup(this);
        }
    }
}

bool ToggleGroup::anyTogglesOn() const {
    return activeToggle() != nullptr;
}

Toggle* ToggleGroup::activeToggle() const {
    for (const auto& h : toggles_) {
        if (Toggle* t = h.get(); t && t->isOn()) {
            return t;
        }
    }
    return nullptr;
}

} // namespace plat
