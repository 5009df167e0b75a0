#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Location;
class UIItemIcon;

// The gameplay bar of the objects to find. Stand-in until the gameplay bar is built: it records
// what the run asks of it and ends the last-item show at once.
class UIGamePlay : public plat::Component {
public:
    std::vector<plat::Handle<UIItemIcon>> uiItems;

    void resetUIItemsState();
    void Init(Location* location, const std::string& findClueText);
    void showScrollingAllTheElements();
    void showItemForLastElement(std::function<void()> onComplete);
    void showLastItemHintPanel();

    // What was asked, for the run's tests.
    int initCount = 0;
    int scrollCount = 0;
    int lastItemShowCount = 0;
    int resetCount = 0;
    std::string clueText;
};

} // namespace game
