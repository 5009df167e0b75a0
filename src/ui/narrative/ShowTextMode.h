#pragma once

namespace TextRevealExtensions {

// Default builds the text up (it reflows as it grows); CharacterFixedPosition lays the whole text
// out at once and keeps the characters not yet revealed transparent.
enum class ShowTextMode { Default = 0, CharacterFixedPosition = 1 };

} // namespace TextRevealExtensions
