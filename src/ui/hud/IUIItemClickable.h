#pragma once

namespace game {

// A gameplay bar icon as the bar and the hints see it.
class IUIItemClickable {
public:
    virtual ~IUIItemClickable() = default;
    // The findable's index; for the goal icon, the number of findables.
    virtual int getItemIndex() const = 0;
    // As if the icon were touched.
    virtual void itemClicked() = 0;
    virtual bool IsLastElement() const = 0;
};

} // namespace game
