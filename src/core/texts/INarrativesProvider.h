#pragma once

namespace game {

class ISheriffWindow;

// How a location reaches the sheriff's speech window.
class INarrativesProvider {
public:
    virtual ~INarrativesProvider() = default;
    virtual ISheriffWindow* GetCharacterNarrativeDialog() = 0;
};

} // namespace game
