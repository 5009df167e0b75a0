#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Handle.h"

#include <string>

namespace game::PlayRoom {

// A renderer with the sorting layer and order it had when the pair was made, to put back later.
class ItemAndLayerPair {
public:
    explicit ItemAndLayerPair(plat::Renderer& renderer)
        : Sr(&renderer), DefaultSortingLayerName(renderer.sortingLayerName()),
          DefaultSortingOrder(renderer.sortingOrder()) {}

    void ChangeLayer(const std::string& layerName, int order) const {
        if (plat::Renderer* r = Sr.get()) {
            r->setSortingLayerName(layerName);
            r->setSortingOrder(order);
        }
    }
    void BringToDefault() const { ChangeLayer(DefaultSortingLayerName, DefaultSortingOrder); }

    plat::Handle<plat::Renderer> Sr;
    std::string DefaultSortingLayerName;
    int DefaultSortingOrder = 0;
};

} // namespace game::PlayRoom
