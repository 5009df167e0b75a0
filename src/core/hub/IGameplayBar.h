#pragma once

#include "platform/locale/LocalizedString.h"
#include "platform/scene/Handle.h"

#include <cstddef>
#include <functional>

namespace game {

class Location;
class UIItemIcon;

// The gameplay bar as the hub and the location run drive it: one icon per findable, filled when a
// location is ready, scrolled once at its start and showing the goal once everything is found.
class IGameplayBar {
public:
    virtual ~IGameplayBar() = default;
    virtual void Init(Location* location, const plat::LocalizedString& clueText) = 0;
    virtual void resetUIItemsState() = 0;
    // The icon of findable i, or an empty handle past the bar's icons.
    virtual plat::Handle<UIItemIcon> itemIcon(std::size_t i) const = 0;
    virtual void showScrollingAllTheElements() = 0;
    virtual void showItemForLastElement(std::function<void()> showingCompleted) = 0;
    virtual void showLastItemHintPanel() = 0;
};

} // namespace game
