/*
 * Lets a piece be dragged to a destination given in its parent's local space. Initialize records
 * the resting look, touchDown enlarges and lifts the piece, dragged moves it, and touchUp either
 * places it or puts it back. Once isPlaced() holds, all three touch steps do nothing. An optional
 * circle shows the accepted area.
 */
#include "interaction/drag/ItemDefDrag.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr int kCirclePoints = 30;
constexpr int kPlacingCircleOrder = 100;
constexpr float kLineWidth = 0.05f;
} // namespace

void ItemDefDrag::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    srs_ = gameObject().getComponent<plat::SpriteRenderer>();
    if (ItemInter* target = itemToActivate.get()) {
        activateable_ = dynamic_cast<IItemActivateable*>(target);
    }
    if (plat::SpriteRenderer* sr = srs_.get()) {
        defLayerName_ = sr->sortingLayerName();
        defSortOrder_ = sr->sortingOrder();
        spriteOrigin_ = sr->sprite();
    }
    // Without a sprite of its own for the destination, the piece keeps its picture when placed.
    if (!destSprite) {
        destSprite = spriteOrigin_;
    }
}

void ItemDefDrag::onEnabled() {
    if (visualizePlacingArea) {
        startRoutine(drawArea());
    }
}

plat::Routine ItemDefDrag::drawArea() {
    co_await plat::WaitForSeconds{0.2f};
    highlightPlacingArea({1.0f, 0.0f, 0.0f, 0.4f}, transform().parent());
}

void ItemDefDrag::highlightPlacingArea(plat::Color color, plat::Transform* parent) {
    plat::GameObject& go =
        engine().createObject("Line_Circ_" + gameObject().name(), parent ? &parent->gameObject() : nullptr);
    auto& line = go.addComponent<plat::LineRenderer>();
    line.setStartColor(color);
    line.setEndColor(color);
    line.setSortingLayerName(VERY_TOP_LAYER_NAME);
    line.setSortingOrder(kPlacingCircleOrder);
    // The circle hangs under the given parent and uses local points, so destPosition means the
    // same to it as to the piece when that parent is the piece's own.
    go.transform().setLocalPosition(destPosition);
    go.transform().setLocalScale(glm::vec3(1.0f));
    line.setUseWorldSpace(false);
    if (GameManager* gm = GameManager::shared()) {
        line.setMaterial(gm->lineMaterial);
    }
    line.setStartWidth(kLineWidth);
    line.setEndWidth(kLineWidth);
    line.setLoop(true);
    lineCirc_ = &line;
    updateLine();
}

void ItemDefDrag::updateLine() {
    plat::LineRenderer* line = lineCirc_.get();
    if (!line) {
        return;
    }
    line->transform().setLocalPosition(destPosition);
    std::vector<glm::vec3> points;
    points.reserve(kCirclePoints);
    for (int i = 0; i < kCirclePoints; ++i) {
        // Spreads 30 points 12 degrees apart. With radius 0.3, point 0 lies at (0.3, 0) and point
        // 15 at about (-0.3, 0); the loop setting closes the gap after the last point.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCirclePoints;
        points.emplace_back(placingAreaRadius * std::cos(a), placingAreaRadius * std::sin(a), 0.0f);
    }
    line->setPositions(std::move(points));
}

void ItemDefDrag::onFrame() {
    // Redraws only when the radius has changed. Before drawArea has made the circle, updateLine
    // returns early, and the circle is then drawn with the current radius on creation.
    if (visualizePlacingArea && placingAreaRadius != prevRadius_) {
        updateLine();
        prevRadius_ = placingAreaRadius;
    }
}

void ItemDefDrag::holdUnderFinger(glm::vec2 p) {
    transform().setPosition({p.x, p.y + dragUpShift, 0.0f});
}

void ItemDefDrag::touchDown() {
    if (isPlaced()) {
        return;
    }
    onTouchedDown.invoke();
    // Scales from the original size, not the current one, so repeated pick-ups do not add up: 0.8
    // with factor 1.5 gives 1.2 each time.
    transform().setLocalScale({dragScaleFactor * originScale().x, dragScaleFactor * originScale().y, 0.0f});
    holdUnderFinger(glm::vec2(pointerWorldPoint(engine(), cam())));
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bringToFront(srs_.get());
    playItemPickedSound();
}

void ItemDefDrag::dragged(glm::vec3 mouseWorldPos) {
    if (!isPlaced()) {
        holdUnderFinger(glm::vec2(mouseWorldPos));
    }
}

void ItemDefDrag::touchUp(bool) {
    if (isPlaced()) {
        return;
    }
    onTouchedUp.invoke();
    // The drag enlargement must go before destScaleFactor is applied. An original 0.8 with factor
    // 0.5 then ends at 0.4, not at 0.6 from the enlarged 1.2.
    transform().setLocalScale({originScale().x, originScale().y, 0.0f});
    if (!isOverDestPlace()) {
        touchUpOutsideDestPlace();
        return;
    }
    // destPosition belongs to the old parent's space, so it is applied before the piece changes
    // parent.
    transform().setLocalPosition(destPosition);
    transform().setEulerAngles(destRotation);
    transform().setLocalScale(transform().localScale() * destScaleFactor);
    if (plat::SpriteRenderer* sr = srs_.get()) {
        sr->setSprite(destSprite);
    }
    if (plat::GameObject* parent = destParentTransform.get()) {
        transform().setParent(&parent->transform(), true);
    }
    actionFinished();
    if (setDestLayer) {
        bringToCustomLayer(srs_.get(), destLayerName, destSortingOrder);
    }
    // The linked item is activated last, when the piece is already placed and finished.
    if (IItemActivateable* a = activateable_.get()) {
        a->activateItemFunctionality();
    }
}

bool ItemDefDrag::isOverDestPlace() {
    // Compares the piece's own position, which sits dragUpShift above the finger, and ignores z.
    // With the destination at (1, 2) and radius 0.3, a piece at (1.2, 2.1) is about 0.22 away and
    // fits; a distance of exactly 0.3 misses.
    return glm::distance(glm::vec2(transform().localPosition()), glm::vec2(destPosition)) < placingAreaRadius;
}

void ItemDefDrag::touchUpOutsideDestPlace() {
    if (plat::SpriteRenderer* sr = srs_.get()) {
        sr->setSprite(spriteOrigin_);
    }
    transform().setLocalPosition(originLocPos());
    transform().setRotation(originLocRotation());
    bringToDefLayer(srs_.get(), defLayerName_);
    bringToCustomLayer(srs_.get(), defLayerName_, defSortOrder_);
}

void ItemDefDrag::actionFinished() {
    ItemInter::actionFinished();
    // Sets the active state both ways: the object is switched on unless it is to be hidden.
    gameObject().setActive(!hideAfterInteraction);
}

void ItemDefDrag::playItemPickedSound() {
    SoundManager& sm = SoundManager::shared();
    sm.playCommonSound(sm.soundsData().itemPickBeforeDragSound);
}

} // namespace game
