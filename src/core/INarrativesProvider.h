#pragma once

namespace game {

class CharacterNarrative;

// How a location reaches the sheriff's speech window.
class INarrativesProvider {
public:
    virtual ~INarrativesProvider() = default;
    virtual CharacterNarrative* GetCharacterNarrativeDialog() = 0;
};

} // namespace game
