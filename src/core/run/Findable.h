#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class Transform;
}

namespace game {

class IFindableClickItem;
class UIItemIcon;

// One of the objects to find in a location; its index is its bit in the stored mask and its slot
// in the gameplay bar.
class Findable : public plat::Component {
public:
    // The glow amount of the collect-effect material.
    static constexpr const char* GLOW_PROPERTY = "_B";

    float finalFxScaleFactor = 1.0f;
    std::string uiIcon;                          // sprite name of the bar icon
    std::string uiIconPicture;                   // what the bar icon shows of it
    plat::Action<Findable*, bool> foundCallback; // (findable, first time)
    plat::Action<> onInitialized;

    int index() const { return index_; }
    bool isFound() const { return isFound_; }
    bool isCurrentlyFound() const { return isCurrentlyFound_; }
    IFindableClickItem* itemDef() const { return itemDef_.get(); }
    UIItemIcon* uiItemIcon() const { return uiItemIcon_.get(); }
    plat::Transform* finalParent() const;

    void init(int ind, bool isFound, plat::Transform* finalParent);
    // Marks the object found (also when found before), raises foundCallback and plays the effect.
    // The click item is not used.
    void found(IFindableClickItem* itemDef = nullptr);
    // A find of an earlier, unfinished play: the object is left as its found effect leaves it
    // (under the final parent, shrunk to nothing), so the scene agrees with the ticked bar.
    void leaveAsFound();
    bool isLeftAsFound() const { return leftAsFound_; }
    void setUiIcon(plat::Handle<UIItemIcon> icon);
    plat::Routine makeFoundEffect();

private:
    int index_ = 0;
    bool isFound_ = false;
    bool isCurrentlyFound_ = false;
    bool leftAsFound_ = false;
    plat::Handle<IFindableClickItem> itemDef_;
    plat::Handle<UIItemIcon> uiItemIcon_;
    plat::Handle<plat::GameObject> finalParent_;
};

} // namespace game
