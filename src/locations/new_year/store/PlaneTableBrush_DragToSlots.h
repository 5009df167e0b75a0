#pragma once

#include "interaction/drag/ItemDragToSlots.h"
#include "platform/scene/Handle.h"

namespace game {

// The dry brush on the table, dipped into a pot; held by its handle, a fixed way beside the finger.
class PlaneTableBrush_DragToSlots : public ItemDragToSlots {
public:
    plat::Handle<plat::GameObject> _parent;
    float _offsetX = 0.0f;

    void onStarted() override;
    using ItemDragToSlots::touchDown;
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
};

} // namespace game
