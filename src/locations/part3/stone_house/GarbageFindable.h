/*
 * Declares a well find that needs no player input after it surfaces: the owner calls InitItem() at
 * the bottom and OnItemFound() at the top, and the rest is timed by the constants here. Two events
 * mark the start and the end of the emptying.
 */
#pragma once

#include "locations/part3/stone_house/IFindableFromWell.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <optional>

namespace game {

// A bucket full of rubbish: brought up, it empties itself on the ground and swings back.
class GarbageFindable : public plat::Component, public IFindableFromWell {
public:
    static constexpr float THROW_DELAY = 0.5f;
    static constexpr float THROW = 1.0f;
    static constexpr float TIP = 0.2f;
    static constexpr float TIP_ANGLE = -70.0f;
    static constexpr float BACK_DELAY = 0.5f;
    static constexpr float BACK = 1.0f;

    std::optional<plat::Sprite> _defaultBucketSprite;
    // The bucket on the rope; hidden by InitItem() but still read for its position.
    plat::Handle<plat::SpriteRenderer> _bucket;
    // The full bucket, which is the one that moves and tips.
    plat::Handle<plat::SpriteRenderer> _garbageBucketSprite;
    plat::Handle<plat::SpriteRenderer> _thrownGarbage;
    glm::vec2 _garbageThrowTargetPosition{0.0f}; // local
    plat::SceneEvent<> OnActionComplete;
    // Fires as the throw begins, well before OnActionComplete.
    plat::SceneEvent<> _onItemFound;

    bool IsItemFound() const override { return _itemFound; }
    bool IsItemUsed() const override { return _itemUsed; }
    bool IsItemInited() const { return _itemInited; }
    void InitItem() override;
    void OnItemFound() override;
    // Nothing in it is touched.
    void EnableInteraction(bool) override {}

private:
    plat::Routine follow();

    bool _itemFound = false;
    bool _itemInited = false;
    bool _itemUsed = false;
    // Kept so that InitItem() can stop an earlier follow loop.
    plat::RoutineHandle _follow;
};

} // namespace game
