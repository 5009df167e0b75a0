#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
class SkeletonAnimation;
} // namespace plat

namespace game {

class NarrativeCloud;

// The arcade street's goal: the door opens, Fill comes out and talks with Tolvan in five
// exchanges; the last line ends the visit.
class ItemLast_PreqArcade : public ItemLastElementToFind {
public:
    static constexpr int EXCHANGES = 5;

    plat::Handle<plat::GameObject> door;
    plat::Handle<plat::SkeletonAnimation> fillAnim;
    plat::Handle<NarrativeCloud> phillNarrative;

    void Initialize(Location* loc) override;
    void activate() override;

private:
    plat::Routine makeDialogBetweenFillAndTolvan();
};

} // namespace game
