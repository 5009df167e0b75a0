#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>

namespace plat {
class Collider2D;
class SpriteRenderer;
class TextMesh;
} // namespace plat

namespace game {

class Girl;
class ItemGirlFind;

// The jump rope: the rope swings up and down at a steady beat; each time it comes down with the
// girl in the air counts one jump, with her on the ground it takes one back; ten counted jumps
// show the girl to find. Runs on the game's frame clock, so any frame rate gives the same game.
class SkippingRope : public plat::Component {
public:
    enum class State { idle = 0, playing = 1, finish = 2 };
    static constexpr int WIN_SCORE_COUNT = 10;

    plat::Handle<ItemGirlFind> itemGirlFind;
    plat::Handle<Girl> girl;
    plat::Handle<plat::SpriteRenderer> skipRope;
    float ropeSpeed = 1.0f;
    plat::Handle<plat::Collider2D> col;
    plat::Handle<plat::TextMesh> scoreTxt;
    std::optional<plat::Sprite> ropeUp;
    std::optional<plat::Sprite> ropeDown;

    State state = State::idle;
    float timer = 0.0f;
    bool isUp = false;
    int score = 0;

    void onStarted() override;
    void onFrame() override;
    void onPointerDown() override;
    void updateRopeState();
    void finishGame();

private:
    void ropeCameDown();
};

} // namespace game
