#pragma once

#include "ui/narrative/TextRevealAction.h"

#include <functional>

namespace TextRevealExtensions {

// The fluent configuration of a prepared reveal.
struct TextRevealActionInitializer {
    static const TextRevealActionRef& SetActionMode(const TextRevealActionRef& action, ActionMode mode) {
        action->ActionSettings().Action_Mode = mode;
        return action;
    }
    // After the completions already there.
    static const TextRevealActionRef& OnComplete(const TextRevealActionRef& action,
                                                 std::function<void()> fn) {
        action->ActionSettings().OnComplete.add(std::move(fn));
        return action;
    }
};

} // namespace TextRevealExtensions
