/*
 * Adds two things to the base drag item: child pictures that follow the cartridge's sorting layer
 * during a drag, and a drop rule that can send another cartridge home. Each layer override calls
 * the base for the cartridge's own renderer, then lifts or restores the children through the saved
 * pairs. canPlaceInDestArea collects the state of the slots, lets CartridgeDrop decide and carries
 * out the result.
 */
#include "playroom/room/PlayroomCartridge.h"

#include "interaction/drag/DragSlot.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/room/CartridgeDrop.h"

namespace game::PlayRoom {

void PlayroomCartridge::Initialize(Location* loc) {
    ItemDragToSlots::Initialize(loc);
    if (plat::SpriteRenderer* sr = srs()) {
        _itemAndLayerPair.emplace(*sr);
    }
}

void PlayroomCartridge::DropChildren() {
    for (const ItemAndLayerPair& pair : itemChildrenAndLayerPairs) {
        pair.BringToDefault();
    }
    itemChildrenAndLayerPairs.clear();
}

void PlayroomCartridge::LiftChildren(plat::Renderer& under, const std::string& layerName, int baseOrder) {
    // Restores the children first, so a second lift in a row saves their default layers again and
    // not the lifted ones.
    DropChildren();
    const int ownOrder = _itemAndLayerPair ? _itemAndLayerPair->DefaultSortingOrder : 0;
    for (plat::Renderer* r : under.gameObject().getComponentsInChildren<plat::Renderer>(true)) {
        // The search also returns the cartridge's own renderer, which the base class has already
        // handled.
        if (&r->gameObject() == &gameObject()) {
            continue;
        }
        // The pair has to be made before the two setters, as it records the current layer and
        // order.
        itemChildrenAndLayerPairs.emplace_back(*r);
        r->setSortingLayerName(layerName);
        // Keeps each child's distance from the cartridge: with an own order of 5, a child at 6 and
        // a base of 100, the child gets 101.
        r->setSortingOrder(baseOrder + r->sortingOrder() - ownOrder);
    }
}

void PlayroomCartridge::bringToFront(plat::Renderer* renderer) {
    ItemDragToSlots::bringToFront(renderer);
    if (_changeChildrenLayerOnDrag && renderer) {
        LiftChildren(*renderer, VERY_TOP_LAYER_NAME, FRONT_ORDER);
    }
}

void PlayroomCartridge::bringToCustomLayer(plat::SpriteRenderer* sr, const std::string& layerName,
                                           int sortOrder) {
    ItemDragToSlots::bringToCustomLayer(sr, layerName, sortOrder);
    if (_changeChildrenLayerOnDrag && sr) {
        LiftChildren(*sr, layerName, sortOrder);
    }
}

void PlayroomCartridge::bringToDefLayer(plat::SpriteRenderer* sr, const std::string& defLayerName) {
    ItemDragToSlots::bringToDefLayer(sr, defLayerName);
    if (_changeChildrenLayerOnDrag) {
        DropChildren();
    }
}

bool PlayroomCartridge::canPlaceInDestArea(plat::Transform*& targetTr) {
    const bool condition = additionalConditionForPlacing.invoke(true);
    std::vector<CartridgeDrop::Slot> seen;
    for (const auto& h : slots) {
        DragSlot* slot = h.get();
        const ItemDragToSlots* holder = slot ? slot->item.get() : nullptr;
        // An empty handle still adds an entry, so that d.slot is a valid index into slots too. Its
        // holdsCartridge is false, so it is never chosen and the slot used below is not null.
        seen.push_back(
            {slot && isInsidePlaceableArea(&slot->transform(), placingAreaRadius), holder && holder != this});
    }
    const CartridgeDrop::Decision d = CartridgeDrop::Decide(seen, condition);
    if (d.slot < 0) {
        targetTr = nullptr;
        return false;
    }
    DragSlot* slot = slots[static_cast<std::size_t>(d.slot)].get();
    if (d.evictsOther) {
        if (auto* other = dynamic_cast<PlayroomCartridge*>(slot->item.get())) {
            other->GoBack();
        }
    }
    // Set even when the drop is refused, so the caller can tell a drop over a taken console from a
    // miss, where the target is null.
    targetTr = &slot->transform();
    return d.accepted;
}

void PlayroomCartridge::GoBack() {
    auto& tweens = engine().tweens();
    // Stops running tweens first, or they would compete with the move and scale home.
    tweens.killTweensOf(gameObject());
    tweens.moveLocal(gameObject(), originLocPos(), GO_BACK_DURATION);
    tweens.scale(gameObject(), glm::vec3(originScale(), 1.0f), GO_BACK_DURATION);
    // Frees the slot only if it still holds this cartridge, so another one that has taken it is
    // not dropped from it.
    if (DragSlot* slot = curSlot(); slot && slot->item.get() == this) {
        slot->item.reset();
    }
    setCurSlot(nullptr);
}

} // namespace game::PlayRoom
