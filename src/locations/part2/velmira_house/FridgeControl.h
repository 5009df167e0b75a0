#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

// The fridge: its handle turned, the door swings open; the ice cream in the freezer can only be
// taken out while both the fridge and the freezer stand open.
class FridgeControl : public plat::Component {
public:
    static constexpr float HANDLE_ANGLE = -90.0f;
    static constexpr float HANDLE_LENGTHS = 1.2f;
    static constexpr float DOOR_PAUSE = 0.3f;

    plat::Handle<plat::GameObject> handle;
    plat::Handle<plat::GameObject> doorOpened;
    plat::Handle<plat::GameObject> doorClosed;
    plat::Handle<plat::GameObject> freezerDoorOpened;
    plat::Handle<ItemDefDrag_2> iceCreamDrag;
    plat::AudioClipRef doorHandleSound;
    plat::AudioClipRef doorOpenSound;

    void onStarted() override;
    // Bound in the scene.
    void handleClicked();

private:
    bool isOpening_ = false;
};

} // namespace game
