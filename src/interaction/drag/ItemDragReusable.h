#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"

#include <optional>
#include <vector>

namespace game {

// A drag piece with several destination places, each with its own radius; reports the place
// used and can always be picked up again.
class ItemDragReusable : public ItemDefDrag_2 {
public:
    plat::Action<plat::Transform*, int> OnPlacedAsItem;
    plat::Action<plat::Transform*, int> OnPlacedAsDecoy;
    std::vector<plat::Handle<plat::GameObject>> destPlaces;
    std::vector<float> areasRadii;

    int lastInsideIndex() const { return lastInsideIndex_; }
    plat::Transform* lastInside() const { return transformOf(lastInside_); }

    float getRadiusForDetPlace(int placeInd) const;

    bool isPlaced() const override { return false; }
    void Initialize(Location* loc) override;
    void onEnabled() override { ItemDefDrag_2::onEnabled(); }
    void RescalePlacingAreaRadius() override;
    void touchUpInsideDestArea(plat::Transform* targetTr) override {
        ItemDefDrag_2::touchUpInsideDestArea(targetTr);
    }
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;
    bool isInsidePlaceableArea(plat::Transform* destTransform, float r) override;

    // Draws a red circle for each place once the item has a location (started by content).
    plat::Routine makeAreas();

    virtual void onPlacedItem();
    virtual void onPlacedDecoy();

private:
    // The first place in reach, recorded as the last one found; none when no place is in reach.
    plat::Transform* findPlaceInReach();

    int lastInsideIndex_ = 0;
    plat::Handle<plat::GameObject> lastInside_;
    std::optional<std::vector<float>> originAreasRadii_;
};

} // namespace game
