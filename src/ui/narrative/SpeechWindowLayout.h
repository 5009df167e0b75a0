#pragma once

namespace game {

class CharacterNarrative;

// The speech window's default layout on the interface canvas, for a window whose parts are not
// wired: the figure, the dialog and monolog clouds with their texts, sizing copies and arrows, and
// the close button; the clouds take the player's touch.
class SpeechWindowLayout {
public:
    static void build(CharacterNarrative& window);
};

} // namespace game
