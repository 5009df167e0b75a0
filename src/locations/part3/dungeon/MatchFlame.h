#pragma once

namespace plat {
class SpriteRenderer;
}

namespace game {

// The looks of a match the dungeon's candles are lit with, shared by both candle controllers:
// its flame catching, the match shown again in the hand, and both fading once it is let go.
struct MatchFlame {
    static constexpr float FLAME_IN = 0.3f;
    static constexpr float FLAME_OUT = 0.2f;
    static constexpr float MATCH_OUT = 0.35f;

    static void light(plat::SpriteRenderer& flame);
    static void inHand(plat::SpriteRenderer& match);
    static void putOut(plat::SpriteRenderer* flame, plat::SpriteRenderer* match);
};

} // namespace game
