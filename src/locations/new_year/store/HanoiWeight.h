#pragma once

#include "interaction/drag/ItemDragToSlots.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class SpriteRenderer;
class Transform;
} // namespace plat

namespace game {

// A weight of the tower: lifted above its stick, it jumps from stick to stick under the finger
// and never leaves the row above the sticks.
class HanoiWeight : public ItemDragToSlots {
public:
    static constexpr float _distanceBetweenSticks = 1.38f;
    static constexpr float _leftBorder = -1.43f;
    static constexpr float _rightBorder = 1.35f;
    static constexpr float _dragTopPos = 2.375f;

    int _weight = 1;
    std::vector<plat::Handle<DragSlot>> _slotsForMe;
    plat::Handle<plat::SpriteRenderer> _spriteRenderer;
    plat::Handle<plat::SpriteRenderer> _layerSpriteRenderer;
    plat::Handle<plat::GameObject> _topPos;
    int I_Cordinate = 0;
    int J_Cordinate = 0;
    plat::Handle<DragSlot> CurrentSlotOverrided;
    float TouchDownZPos = 0.0f;
    plat::Handle<plat::GameObject> TouchDownParent;

    int Weight() const { return _weight; }
    plat::SpriteRenderer* WeightSpriteRenderer() const { return _spriteRenderer.get(); }
    plat::SpriteRenderer* LayerSpriteRenderer() const { return _layerSpriteRenderer.get(); }
    plat::Transform* TopPositionForWeight() const;
    void SetOrderInLayer(int weightOrder, int layerOrder);

    using ItemDragToSlots::touchDown;
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUpInsideDestArea(plat::Transform* targetTr) override;
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;
};

} // namespace game
