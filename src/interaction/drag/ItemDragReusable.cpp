/*
 * Looks through a list of destination places on a drop and reports the one used together with its
 * index. The search stores the place and index it finds, and the listeners added in Initialize
 * later pass that record on through OnPlacedAsItem or OnPlacedAsDecoy, so a search has to come
 * before either report. destPlaces and areasRadii are matched by index, and the radii follow the
 * scale of the location's resizer.
 */
#include "interaction/drag/ItemDragReusable.h"

#include "core/run/Location.h"
#include "core/run/LocationResizerV2.h"
#include "interaction/layout/MyGizmos.h"
#include "platform/scene/GameObject.h"

namespace game {

// areasRadii may be shorter than destPlaces: with two radii, index 1 gives the second one, while 2
// or -1 gives placingAreaRadius.
float ItemDragReusable::getRadiusForDetPlace(int placeInd) const {
    if (placeInd >= 0 && static_cast<std::size_t>(placeInd) < areasRadii.size()) {
        return areasRadii[static_cast<std::size_t>(placeInd)];
    }
    return placingAreaRadius;
}

void ItemDragReusable::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    // The callbacks hold a handle instead of this and look the item up on each call, so they do
    // nothing once the handle yields no item.
    plat::Handle<ItemDragReusable> self(this);
    actionFinishedCallback.add([self] {
        if (ItemDragReusable* item = self.get()) {
            item->onPlacedItem();
        }
    });
    OnDecoyPlacedInArea.addListener([self] {
        if (ItemDragReusable* item = self.get()) {
            item->onPlacedDecoy();
        }
    });
}

void ItemDragReusable::RescalePlacingAreaRadius() {
    // The radii as content set them, taken once: each initialisation scales from them, so a
    // second one does not scale the scaled radii again.
    if (!originAreasRadii_) {
        originAreasRadii_ = areasRadii;
    }
    if (LocationResizerV2* resizer = FindResizer()) {
        // With an origin scale of 2 and a current x scale of 3, k is 1.5 and a radius of 0.4
        // becomes 0.6. If the scale is 4 on a later call, k is 2 and the result is 0.8, since it
        // starts again from 0.4.
        const float k = resizer->transform().localScale().x / resizer->OriginScale();
        areasRadii = *originAreasRadii_;
        for (float& r : areasRadii) {
            r *= k;
        }
    }
}

plat::Transform* ItemDragReusable::findPlaceInReach() {
    // Where areas overlap, the lowest index wins, not the nearest place. An empty handle is
    // skipped but keeps its index, so the radii stay matched.
    for (std::size_t i = 0; i < destPlaces.size(); ++i) {
        plat::Transform* place = transformOf(destPlaces[i]);
        // The qualified call bypasses virtual dispatch. The override in this class calls
        // findPlaceInReach itself, so an ordinary call would recurse without end.
        if (place && ItemDefDrag_2::isInsidePlaceableArea(place, getRadiusForDetPlace(static_cast<int>(i)))) {
            lastInside_ = &place->gameObject();
            lastInsideIndex_ = static_cast<int>(i);
            return place;
        }
    }
    return nullptr;
}

bool ItemDragReusable::canPlaceInDestArea(plat::Transform*& targetTr) {
    const bool condition = additionalConditionForPlacing.invoke(true);
    // The search runs even when the condition is false, so the target and the record are updated
    // although the drop is refused.
    targetTr = findPlaceInReach();
    return targetTr ? condition : false;
}

// Ignores both arguments and answers for the whole list; a hit also updates the recorded place.
bool ItemDragReusable::isInsidePlaceableArea(plat::Transform*, float) {
    return findPlaceInReach() != nullptr;
}

void ItemDragReusable::onPlacedItem() {
    if (plat::Transform* place = lastInside()) {
        OnPlacedAsItem.invoke(place, lastInsideIndex_);
    }
}

void ItemDragReusable::onPlacedDecoy() {
    if (plat::Transform* place = lastInside()) {
        OnPlacedAsDecoy.invoke(place, lastInsideIndex_);
    }
}

plat::Routine ItemDragReusable::makeAreas() {
    // The location's transform is needed for drawing, so nothing is drawn before there is one.
    // Radii are read after the wait and include any rescaling done by then.
    co_await plat::WaitWhile{[this] { return location() == nullptr; }};
    Location* loc = location();
    for (std::size_t i = 0; i < destPlaces.size(); ++i) {
        if (plat::GameObject* place = destPlaces[i].get()) {
            MyGizmos::highlightPlacingArea(place->transform().position(),
                                           getRadiusForDetPlace(static_cast<int>(i)), {1, 0, 0, 1},
                                           &loc->transform(), place->name() + "_area");
        }
    }
}

} // namespace game
