#pragma once

#include "ui/narrative/CharacterNarrative.h"

namespace game {

// The speech window for the boy: his own figure's animation names.
class CharacterNarrativeForTolvan : public CharacterNarrative {
protected:
    std::string GetIdleAnim() const override { return "idle"; }
    std::string GetSpeechAnim() const override { return "idle_talk"; }
};

} // namespace game
