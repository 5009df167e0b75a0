#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "interaction/items/ItemInter.h"
#include "interaction/layout/LocationBuilder.h"

#include <string>

namespace game {

class Location;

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

// The sheriff's opening and closing lines: "<LocName>_sheriffSpeechAtStart" and "..AtEnd".
void setSheriffSpeeches(Location& loc);
// The hint text of a findable: "<LocName>_hint_<item>" in the location texts.
void addHint(Location& loc, const std::string& itemName);

} // namespace game
