#pragma once

#include <optional>
#include <string>

namespace game {

// The spoken recording of a line.
struct VoiceOverSound {
    std::string VoiceOverClip;
    float Volume = 1.0f;
};

// One line a character speaks: its text in the selected locale and an optional recording.
struct Narrative {
    std::string Message;
    std::optional<VoiceOverSound> VoiceOver;
};

} // namespace game
