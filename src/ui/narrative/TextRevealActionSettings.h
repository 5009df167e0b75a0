/*
 * What can be set on a reveal before it starts: its completions and its mode, linear by default.
 */
#pragma once

#include "platform/scene/Action.h"
#include "ui/narrative/ActionMode.h"

namespace TextRevealExtensions {

class TextRevealActionSettings {
public:
    plat::Action<> OnComplete;
    ActionMode Action_Mode = ActionMode::Linear;
};

} // namespace TextRevealExtensions
