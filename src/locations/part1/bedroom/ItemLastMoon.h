#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

class ItemMirror;
class NarrativeCloud;

// The bedroom's goal: once everything is found the moonlight falls into the room and the moon
// glides to its place; the mirror placed in the light opens the portal, whose opening ends the
// location with the clue.
class ItemLastMoon : public ItemLastElementToFind {
public:
    static constexpr const char* PORTAL_ANIM = "bedroom";
    static constexpr float MOVE_DURATION = 3.5f;

    plat::Handle<plat::GameObject> moonLight;
    plat::Handle<ItemMirror> mirror;
    plat::Handle<plat::SkeletonAnimation> portal;
    plat::Handle<NarrativeCloud> narrative; // kept inactive
    glm::vec2 endPos{0.0f};                 // local

    void Initialize(Location* loc) override;
    void activate() override;
    void narrativeCloudClosed();

private:
    void mirrorPlaced();
    void complete();

    plat::ListenerToken mirrorToken_ = 0;
    plat::Handle<ItemMirror> subscribedMirror_;
    ClipReactions clips_;
    bool isCompleted_ = false;
};

} // namespace game
