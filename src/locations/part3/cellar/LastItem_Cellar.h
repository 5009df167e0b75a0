#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/locale/LocalizedString.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ClickCatcher;
class INarrativeCloud;
class ItemDefDrag_2;

// The exchange with Radad: he comes out and asks for a trade; the player opens his box, lays an
// item in its slot and presses the change button. Only the first of the offered items will do:
// then the sheriff puts on Radad's clothes and the location ends after their talk.
class LastItem_Cellar : public ItemLastElementToFind {
public:
    static constexpr const char* APPEAR = "cellar_appear";
    static constexpr const char* DECLINE = "cellar_wrong";
    static constexpr const char* IDLE = "cellar_idle";

    plat::Handle<INarrativeCloud> radadCloud;
    plat::Handle<plat::GameObject> box;
    plat::Handle<ClickCatcher> radadBoxClicker;
    plat::Handle<plat::SkeletonAnimation> radadStand;
    std::vector<plat::Handle<ItemDefDrag_2>> items; // the first is the one Radad takes

    int selected() const { return selectedIndex; }
    bool isExchanging() const { return _exchanging; }

    void activate() override;
    // Bound to the box's clicker, each item's drop in the slot and the change button.
    void OnRadadBoxClicked();
    void OnItemPlacedInSlot(int index);
    void OnChangeButtonClicked();
    void OnAnimEnded(plat::TrackEntry& entry);
    plat::Routine LastActionProcess();

private:
    plat::Routine say(plat::LocalizedString line, bool thenOpenBox);
    void enableBoxClicker(bool enable);

    int selectedIndex = -1;
    bool _listening = false;
    bool _exchanging = false;
};

} // namespace game
