#pragma once

namespace plat {
class TextMesh;
}

namespace game {

// The "missed" label of a shooting game: shown in opaque white, it rises by a unit over 1.2 s and
// fades out over its last 0.36 s, then waits, transparent, back at its place for the next miss.
namespace MissedLabel {

constexpr float RISE = 1.0f;
constexpr float RISE_DUR = 1.2f;
constexpr float FADE_DELAY = 0.84f;
constexpr float FADE_DUR = 0.36f;

void play(plat::TextMesh& label);

} // namespace MissedLabel

} // namespace game
