/*
 * Ties a starter function to the settings it is given and to the routine it returns. Actions are
 * shared by pointer, so code that configures one after it was prepared changes the same settings
 * Invoke will pass on.
 */
#pragma once

#include "platform/routine/Routine.h"
#include "ui/narrative/TextRevealActionSettings.h"

#include <functional>
#include <memory>

namespace TextRevealExtensions {

// A prepared reveal: configured, then started by Invoke.
class TextRevealAction {
public:
    using Starter = std::function<plat::RoutineHandle(TextRevealActionSettings&)>;

    // Gets the settings by reference and may take the completions out of them.
    Starter action;
    TextRevealActionSettings& ActionSettings() { return settings_; }
    const plat::RoutineHandle& actionCoroutine() const { return _actionCoroutine; }

    void Invoke();

private:
    TextRevealActionSettings settings_;
    plat::RoutineHandle _actionCoroutine;
};

using TextRevealActionRef = std::shared_ptr<TextRevealAction>;

} // namespace TextRevealExtensions
