#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"

namespace game {

// One tangram piece: a true piece of its slot or a decoy that fits the same slot. A piece is
// never done: one lying in its slot can always be picked up again.
class TanShape : public ItemDefDrag_2 {
public:
    static constexpr float BACK_DURATION = 0.4f;
    static constexpr float TO_SLOT_DURATION = 1.0f;

    plat::Action<TanShape*> onShapeTouched;
    plat::Action<TanShape*> onShapePlaced;
    plat::Action<TanShape*> onShapePlacedOutside;

    bool isPlacedToTarget() const { return isPlacedToTarget_; }
    bool isPartOfPuzzle() const { return isPartOfPuzzle_; }
    void setIsPartOfPuzzle(bool v) { isPartOfPuzzle_ = v; }
    int destPlaceIndex() const { return destPlaceIndex_; }
    void setDestPlaceIndex(int i) { destPlaceIndex_ = i; }
    int shapeIndex() const { return shapeIndex_; }
    void setShapeIndex(int i) { shapeIndex_ = i; }
    plat::GameObject* dest() const { return dest_.get(); }

    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void touchUp(bool isDragged) override;
    void dragged(glm::vec3 mouseWorldPos) override;
    bool isPlaced() const override { return false; }
    void Initialize(Location* loc) override;
    void actionFinished() override;
    void touchUpInsideDestArea(plat::Transform* targetTr) override;
    void touchUpOutsideDestPlace() override;

    void moveToOriginPosition();
    void moveToDestinationPosition(float delay);

private:
    void showDest(bool show);

    plat::Handle<plat::GameObject> dest_;
    bool isPlacedToTarget_ = false;
    bool isPartOfPuzzle_ = false;
    int destPlaceIndex_ = 0;
    int shapeIndex_ = 0;
};

} // namespace game
