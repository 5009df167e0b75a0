#pragma once

#include "core/texts/VoiceOverSound.h"

#include <memory>
#include <string>

namespace game {

// One line a character speaks: its text in the selected locale and its recording, if any. Built
// by LocalExtension::ConvertToNarrative and never changed afterwards.
struct Narrative {
    std::string Message;
    std::shared_ptr<const VoiceOverSound> VoiceOver;
};

} // namespace game
