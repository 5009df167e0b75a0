#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <string_view>

namespace game {

class ItemDefDrag_2;

// The cooking pot: both crystals light the fire, the well's water goes in, and once it boils
// the fruit makes a soup.
class PotControl : public plat::Component {
public:
    // Member names are the pot's clip names.
    enum class PotAnimationNames { HOT_soup, HOT_water };
    static std::string_view nameOf(PotAnimationNames n);

    static constexpr float FIRE_FLICKER = 1.0f;
    static constexpr float FIRE_ALPHA = 0.6f;
    static constexpr float RED_POT_IN = 2.0f;
    static constexpr float CRYSTAL_GLOW = 1.5f;

    plat::Handle<plat::SpriteRenderer> _fireSprite;
    plat::Handle<plat::SpriteRenderer> _pot;
    plat::Handle<plat::SpriteRenderer> _redPot;
    plat::Handle<ItemDefDrag_2> _redCristal;
    plat::Handle<ItemDefDrag_2> _blueCristal;
    plat::Handle<ItemDefDrag_2> _fruit;
    plat::Handle<plat::SkeletonAnimation> _potSkeleton;
    std::optional<plat::Sprite> _potFilledWithWater;
    std::optional<plat::Sprite> _redPotFilledWithWater;
    std::optional<plat::Sprite> _redPotFilledWithBoildWater;

    bool fireIsOn() const { return _fireIsOn; }
    bool waterBoiled() const { return _waterBoiled; }
    bool waterIsInPot() const { return _waterIsInPot; }

    void onStarted() override;
    // Bound in the scene.
    void RegisterCristalPlacing();
    void StartCristalLightAnimation(plat::SpriteRenderer* light);
    void OnWaterBucketPlaced();
    void OnFruitPlaced();

private:
    void startFire();
    plat::Routine checkBoil();

    bool _fireIsOn = false;
    bool _waterBoiled = false;
    bool _waterIsInPot = false;
};

} // namespace game
