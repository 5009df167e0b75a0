#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/hud/IUIItemClickable.h"

namespace game {

class Location;

// The hints. Stand-in until the hints step: it knows the running location and the icon whose
// panel is open; closing the panel tells the bar which icon it was for.
class HintsController : public plat::Component {
public:
    plat::Handle<Location> location;
    plat::Action<IUIItemClickable*> onCurrentPanelClosed;

    void ItemClicked(IUIItemClickable* item) {
        clickedItem = item;
        panelOpen = true;
    }
    void CloseCurrentPanel() {
        if (!panelOpen) {
            return;
        }
        panelOpen = false;
        onCurrentPanelClosed.invoke(clickedItem.get());
    }

    plat::Handle<IUIItemClickable> clickedItem;
    bool panelOpen = false;
};

} // namespace game
