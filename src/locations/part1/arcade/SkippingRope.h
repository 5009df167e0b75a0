#pragma once

#include "locations/part1/arcade/JumpRopeLogic.h"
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

// The jump rope as the player sees it: its rules are JumpRopeLogic's, and this shows them: the
// rope up or down, the jumps still to make, a red flash for one taken back, the girl to find once
// it is won.
class SkippingRope : public plat::Component {
public:
    using State = JumpRopeLogic::State;
    static constexpr int WIN_SCORE_COUNT = JumpRopeLogic::WIN_SCORE_COUNT;

    plat::Handle<ItemGirlFind> itemGirlFind;
    plat::Handle<Girl> girl;
    plat::Handle<plat::SpriteRenderer> skipRope;
    float ropeSpeed = 1.0f;
    plat::Handle<plat::Collider2D> col;
    plat::Handle<plat::TextMesh> scoreTxt;
    std::optional<plat::Sprite> ropeUp;
    std::optional<plat::Sprite> ropeDown;

    // The rules in play (none before the rope has started).
    const JumpRopeLogic* logic() const { return logic_ ? &*logic_ : nullptr; }

    void onStarted() override;
    void onFrame() override;
    void onPointerDown() override;
    void updateRopeState();
    void finishGame();

private:
    void ropeCameDown(bool counted, bool girlJumping);

    std::optional<JumpRopeLogic> logic_;
};

} // namespace game
