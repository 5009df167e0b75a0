#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class GameObject;
class Transform;
} // namespace plat

namespace game {

class ClickCatcher;
class ItemDefDrag_2;
class ItemDragReusable;

// The crowbar pries the planks off the door (place 0) and the window (place 1), one per drop;
// the last door plank frees the door, the last window plank the magnet behind it.
class CrowbarControl : public plat::Component {
public:
    static constexpr float MOVE_DUR = 0.7f;
    static constexpr float JUMP_POWER = 1.0f;
    static constexpr int DOOR = 0;
    static constexpr int WINDOW = 1;

    plat::Handle<ItemDragReusable> crowbar;
    plat::Handle<ItemDefDrag_2> magnet;
    plat::Handle<ClickCatcher> doorClicker;
    std::vector<plat::Handle<plat::GameObject>> doorPlanks;
    std::vector<plat::Handle<plat::GameObject>> windowPlanks;
    std::vector<plat::Handle<plat::GameObject>> doorPlanksPos;
    std::vector<plat::Handle<plat::GameObject>> windowPlanksPos;
    plat::AudioClipRef _woodRemovalSound;

    int doorPlanksOff() const { return doorPlanksInd_; }
    int windowPlanksOff() const { return windowPlanksInd_; }

    void onStarted() override;
    void crowbarPlaced(plat::Transform* place, int index);

private:
    // Takes off the next plank of a row; false when none is left.
    bool takeOff(std::vector<plat::Handle<plat::GameObject>>& planks,
                 std::vector<plat::Handle<plat::GameObject>>& targets, int& ind);
    void clipToTransform(plat::GameObject& plank, plat::GameObject& target);

    int doorPlanksInd_ = 0;
    int windowPlanksInd_ = 0;
};

} // namespace game
