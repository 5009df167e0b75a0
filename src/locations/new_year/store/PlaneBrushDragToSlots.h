#pragma once

#include "interaction/drag/ItemDragToSlots.h"
#include "platform/render/Color.h"
#include "platform/scene/Handle.h"

namespace plat {
class SpriteRenderer;
}

namespace game {

// A brush loaded with paint: held over an area of the plane it shows the colour there at half
// strength; dropped on the area it paints it, dropped in a pot it dips again.
class PlaneBrushDragToSlots : public ItemDragToSlots {
public:
    plat::Color ColorHex = plat::Color::white();
    plat::Handle<plat::GameObject> _parent;
    float _offsetX = 0.0f;

    void onStarted() override;
    using ItemDragToSlots::touchDown;
    void touchDown() override;
    void touchUp(bool isDragged) override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUpInsideDestArea(plat::Transform* targetTr) override;
    void touchUpOutsideDestPlace() override;
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;

    // The area previewed now, if any.
    plat::SpriteRenderer* previewed() const { return _currentSlot.get(); }

private:
    // The first of its slots in reach, whether or not it holds a brush.
    DragSlot* slotInReach();
    void restorePreview();

    plat::Handle<plat::SpriteRenderer> _currentSlot;
    plat::Color _currentSlotInitial = plat::Color::white();
};

} // namespace game
