#pragma once

#include "core/texts/Narrative.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

#include <memory>
#include <string>

namespace test {

// Voice-over reports off in the game, so no line is ever voiced there: tests make one. Its
// recording "vo_test" has no file and plays silent for 3 s.
inline game::Narrative voicedLine(plat::Engine& e, std::string text) {
    auto& audio = e.system<plat::AudioSystem>();
    audio.setClipDuration("vo_test", 3.0f);
    game::Narrative n;
    n.Message = std::move(text);
    n.VoiceOver =
        std::make_shared<const game::VoiceOverSound>(game::VoiceOverSound{audio.clip("vo_test"), 1.0f});
    return n;
}

} // namespace test
