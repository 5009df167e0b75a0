/*
 * Holds the scene settings and the remembered resting state of a piece whose drop is tested
 * against a local position; subclasses can replace the drop test and the pick-up sound.
 */
#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace plat {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
} // namespace plat

namespace game {

// The older drag item: its destination is a local position; a miss puts it back at once.
class ItemDefDrag : public ItemInter {
public:
    // Has an effect only if the item also implements IItemActivateable.
    plat::Handle<ItemInter> itemToActivate;
    // Filled with the resting sprite in Initialize when left empty.
    std::optional<plat::Sprite> destSprite;
    glm::vec3 destPosition{0.0f}; // local
    glm::vec3 destRotation{0.0f};
    // Multiplies the original scale at placing, not the enlarged drag scale.
    float destScaleFactor = 1.0f;
    plat::Handle<plat::GameObject> destParentTransform;
    float dragScaleFactor = 1.5f;
    float dragUpShift = 0.32f;
    // Measured in the same local units as destPosition.
    float placingAreaRadius = 0.3f;
    bool hideAfterInteraction = false;
    bool setDestLayer = false;
    std::string destLayerName;
    // Used, like destLayerName, only when setDestLayer is on.
    int destSortingOrder = 0;
    bool visualizePlacingArea = false;

    const std::string& defLayerName() const { return defLayerName_; }
    int defSortOrder() const { return defSortOrder_; }
    plat::SpriteRenderer* srs() const { return srs_.get(); }
    plat::LineRenderer* lineCirc() const { return lineCirc_.get(); }

    void Initialize(Location* loc) override;
    void onEnabled() override;
    void onFrame() override;
    using ItemInter::touchDown;
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void actionFinished() override;

    virtual bool isOverDestPlace();
    virtual void playItemPickedSound();

    void touchUpOutsideDestPlace();
    void highlightPlacingArea(plat::Color color, plat::Transform* parent);
    void updateLine();

private:
    plat::Routine drawArea();
    void holdUnderFinger(glm::vec2 p);

    std::string defLayerName_ = "Default";
    int defSortOrder_ = 0;
    plat::Handle<plat::LineRenderer> lineCirc_;
    // Radius seen by the last onFrame check; a difference triggers a redraw.
    float prevRadius_ = 0.0f;
    std::optional<plat::Sprite> spriteOrigin_;
    // Stays null when the object has no sprite renderer; the placing logic still runs.
    plat::Handle<plat::SpriteRenderer> srs_;
    plat::Handle<IItemActivateable> activateable_;
};

} // namespace game
