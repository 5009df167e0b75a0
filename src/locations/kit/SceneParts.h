#pragma once

#include "interaction/ItemInter.h"
#include "interaction/SwipeDirection.h"
#include "locations/kit/LocationBuilder.h"

#include <string>

namespace game {

class Location;

// The swipe direction a layout tunable names ("up", "down", "right", "left"); anything else
// throws with the tunable and the file.
SwipeDirection swipeDirectionOf(const LocationLayout& layout, const std::string& tunable);

// A findable click item: its own picture and collider, found at its fixed index.
template <class T>
T& findableItem(LocationBuilder& b, Location& loc, const std::string& name, int index, bool startDisabled,
                const std::string& parent = {}) {
    b.object(name, parent);
    b.sprite(name);
    T& item = b.item<T>(name);
    item.disableInteractionAtStart = startDisabled;
    b.findable(loc, name, index);
    return item;
}

// A drag item dropped on the target object's spot (its layout position) within the layout's
// tunable "dropRadius"; placed, it wakes activates when there is one.
template <class T>
T& dragItem(LocationBuilder& b, const std::string& name, const std::string& target,
            ItemInter* activates = nullptr) {
    b.object(name);
    b.sprite(name);
    T& item = b.item<T>(name);
    item.destPosition = glm::vec3(b.layout().object(target).pos, 0.0f);
    item.placingAreaRadius = b.layout().tunable("dropRadius");
    if (activates) {
        item.itemToActivate = activates;
    }
    return item;
}

} // namespace game
