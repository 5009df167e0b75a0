#pragma once

namespace game {

// Marks what shows a speaker's line in the speech window.
class ICharacterNarrative {
public:
    virtual ~ICharacterNarrative() = default;
};

} // namespace game
