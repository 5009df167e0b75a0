/*
 * Lets a piece be dragged to a destination object, compared in world space. Initialize records the
 * resting look and fits the radius to the location's scale. touchUp then chooses between three
 * ends: placed, refused as a decoy, or missed, and the last two glide home by tween. Events tell
 * listeners about each stage, and debug drawings can show the accepted area while the piece is
 * held.
 */
#include "interaction/drag/ItemDefDrag_2.h"

#include "core/run/DebugDataContainer.h"
#include "core/run/LocationResizerV2.h"
#include "core/sound/SoundManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "interaction/layout/MyGizmos.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
// Upper bound on the climb through the parents in FindResizer.
constexpr int kMaxResizerWalk = 4000;
constexpr int kPivotMarkerOrder = 201;
} // namespace

plat::Transform* ItemDefDrag_2::transformOf(const plat::Handle<plat::GameObject>& go) {
    plat::GameObject* g = go.get();
    return g ? &g->transform() : nullptr;
}

bool ItemDefDrag_2::debugAreaShown() {
    return DebugDataContainer::IsDebugEnabled && DebugDataContainer::ShowPlacingArea;
}

glm::vec2 ItemDefDrag_2::pointerWorldPos() const {
    return glm::vec2(pointerWorldPoint(engine(), cam()));
}

// Fixes the unscaled radius ahead of Initialize, which then leaves it alone. Call it while
// placingAreaRadius still holds the unscaled value, since every later rescale starts from the one
// stored here.
void ItemDefDrag_2::InitPlacingArea() {
    originPlacingArea_ = placingAreaRadius;
    isPlacingAreaInitialized_ = true;
}

// Returns the nearest resizer above the item, or null. The search begins at the parent, so a
// resizer on the item itself is not considered.
LocationResizerV2* ItemDefDrag_2::FindResizer() const {
    plat::Transform* t = transform().parent();
    for (int steps = 0; t && steps < kMaxResizerWalk; ++steps) {
        if (auto* r = t->gameObject().getComponent<LocationResizerV2>()) {
            return r;
        }
        t = t->parent();
    }
    return nullptr;
}

void ItemDefDrag_2::shiftUnderMousePos(glm::vec2 p) {
    // Keeps the piece's depth and holds it dragUpShift above the pointer, so the finger does not
    // cover it.
    transform().setPosition({p.x, p.y + dragUpShift, transform().position().z});
}

void ItemDefDrag_2::drawPlacingCircle() {
    plat::GameObject* dest = destPosTransform.get();
    if (!dest) {
        return;
    }
    plat::LineRenderer* line =
        MyGizmos::highlightPlacingArea(dest->transform().position(), placingAreaRadius, {1, 0, 0, 1},
                                       dest->transform().parent(), gameObject().name());
    // Kept so that ShowArea(false) can destroy the circle later.
    debugLineCirc_ = line ? &line->gameObject() : nullptr;
}

void ItemDefDrag_2::ShowArea(bool show) {
    if (show) {
        if (!destPosTransform) {
            return;
        }
        drawPlacingCircle();
        // The marker is a child of the piece, so it follows the drag and shows the point that is
        // measured against the circle.
        plat::GameObject& marker = engine().createObject(gameObject().name() + "_pivot", &gameObject());
        marker.transform().setLocalPosition(glm::vec3(0.0f));
        plat::Sprite white = plat::Sprite::white();
        white.pivot = {0.0f, 0.0f};
        auto& sr = marker.addComponent<plat::SpriteRenderer>(white);
        sr.setSortingLayerName(VERY_TOP_LAYER_NAME);
        sr.setSortingOrder(kPivotMarkerOrder);
        debugPivotPoint_ = &marker;
        return;
    }
    for (plat::Handle<plat::GameObject>* h : {&debugLineCirc_, &debugPivotPoint_}) {
        if (plat::GameObject* go = h->get()) {
            engine().destroy(*go);
        }
        // Resetting the handles as well makes a second hide harmless.
        h->reset();
    }
}

plat::Routine ItemDefDrag_2::resize() {
    if (!destPosTransform) {
        co_return;
    }
    co_await plat::WaitForSeconds{0.1f};
    drawPlacingCircle();
}

void ItemDefDrag_2::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (!isPlacingAreaInitialized_) {
        originPlacingArea_ = placingAreaRadius;
        isPlacingAreaInitialized_ = true;
    }
    srs_ = gameObject().getComponent<plat::SpriteRenderer>();
    if (ItemInter* target = itemToActivate.get()) {
        activateable_ = dynamic_cast<IItemActivateable*>(target);
    }
    if (plat::SpriteRenderer* sr = srs_.get()) {
        defMaskInteraction_ = sr->maskInteraction();
        defLayerName_ = sr->sortingLayerName();
        defSortOrder_ = sr->sortingOrder();
        spriteOrigin_ = sr->sprite();
    }
    // Without a destination sprite, placing keeps the resting picture.
    if (!destSprite) {
        destSprite = spriteOrigin_;
    }
    if (plat::GameObject* dest = destPosTransform.get()) {
        dest->setActive(startDestTransformOn);
    }
    // Needs the unscaled radius, so it comes after that has been stored above.
    RescalePlacingAreaRadius();
}

void ItemDefDrag_2::RescalePlacingAreaRadius() {
    if (LocationResizerV2* resizer = FindResizer()) {
        // Works from the stored radius, not the current one, so repeated calls do not add up: 0.3
        // with a resizer scale of 1.2 and an origin scale of 0.8 gives 0.45 each time. Without a
        // resizer the radius stays as it is.
        placingAreaRadius =
            originPlacingArea_ * (resizer->transform().localScale().x / resizer->OriginScale());
    }
}

void ItemDefDrag_2::touchDown() {
    if (isPlaced()) {
        return;
    }
    if (debugAreaShown()) {
        ShowArea(true);
    }
    onTouchedDown.invoke();
    // A piece may be caught while still gliding home; the old tweens would otherwise pull it away
    // from the finger.
    engine().tweens().killTweensOf(gameObject(), false);
    transform().setLocalScale({dragScaleFactor * originScale().x, dragScaleFactor * originScale().y, 0.0f});
    shiftUnderMousePos(pointerWorldPos());
    transform().setLocalEulerAngles(dragRotation);
    if (plat::SpriteRenderer* sr = srs_.get()) {
        // Lifts any sprite mask so the piece stays visible outside it while held; touchUp restores
        // the recorded setting.
        sr->setMaskInteraction(plat::MaskInteraction::None);
    }
    bringToFront(srs_.get());
    playItemPickedSound();
}

void ItemDefDrag_2::dragged(glm::vec3 mouseWorldPos) {
    if (!isPlaced()) {
        shiftUnderMousePos(glm::vec2(mouseWorldPos));
    }
}

void ItemDefDrag_2::touchUp(bool) {
    if (isPlaced()) {
        return;
    }
    if (debugAreaShown()) {
        ShowArea(false);
    }
    onTouchedUp.invoke();
    // Back to the original size before the drop is judged, because touchUpInsideDestArea
    // multiplies the current scale.
    transform().setLocalScale({originScale().x, originScale().y, 0.0f});
    if (plat::SpriteRenderer* sr = srs_.get()) {
        sr->setMaskInteraction(defMaskInteraction_);
    }
    plat::Transform* target = nullptr;
    if (canPlaceInDestArea(target)) {
        // A decoy is recognised only inside the area; released elsewhere it counts as an ordinary
        // miss.
        if (IsDecoy()) {
            placedAsDecoy();
        } else {
            touchUpInsideDestArea(target);
        }
    } else {
        touchUpOutsideDestPlace();
    }
}

bool ItemDefDrag_2::canPlaceInDestArea(plat::Transform*& targetTr) {
    // The condition is asked at every release, even far from the destination, so a listener must
    // not take the question as a sign that the piece fits.
    const bool condition = additionalConditionForPlacing.invoke(true);
    plat::Transform* dest = transformOf(destPosTransform);
    const bool inside = isInsidePlaceableArea(dest, placingAreaRadius);
    // Set even when the answer is false; it is null when there is no destination object.
    targetTr = dest;
    return condition && inside;
}

bool ItemDefDrag_2::isInsidePlaceableArea(plat::Transform* destTransform, float r) {
    if (!destTransform) {
        return false;
    }
    // Ignores depth and uses the piece's position, not the finger's. A distance equal to r is
    // outside.
    return glm::distance(glm::vec2(transform().position()), glm::vec2(destTransform->position())) < r;
}

void ItemDefDrag_2::touchUpInsideDestArea(plat::Transform* targetTr) {
    // An override moves only the snap point; the distance test and the new parent still use the
    // destination itself.
    plat::Transform* snap = overrideDestPos ? transformOf(overrideDestPos) : targetTr;
    if (snap) {
        const glm::vec3 p = snap->position();
        transform().setPosition({p.x, p.y, transform().position().z});
    }
    transform().setLocalScale(transform().localScale() * destScaleFactor);
    if (plat::SpriteRenderer* sr = srs_.get()) {
        sr->setSprite(destSprite);
    }
    if (changeDestParent && targetTr) {
        transform().setParent(targetTr, true);
    }
    actionFinished();
    // Local angles depend on the parent, so they are set after the possible change of parent.
    transform().setLocalEulerAngles(destRotation);
    if (setDestLayer) {
        bringToCustomLayer(srs_.get(), destLayerName, destSortingOrder);
    }
    if (IItemActivateable* a = activateable_.get()) {
        a->activateItemFunctionality();
    }
}

// Finishes a successful drop only; decoys and misses do not come through here. The placed state is
// set after the base class has run, so the value chosen here is the one that stands.
void ItemDefDrag_2::actionFinished() {
    ItemInter::actionFinished();
    gameObject().setActive(!hideAfterInteraction);
    // An item that stays interactive can be picked up again.
    setIsPlaced(disableInteractionAtFinish);
    if (plat::GameObject* dest = destPosTransform.get()) {
        dest->setActive(endDestTransformOn);
    }
    playItemDropSound();
}

// Starts the glide home and returns at once. OnTouchUpOutsideArea therefore fires at the start of
// the glide, and onMovedBackAfterOutsidePlaced only when it has ended. The handle covers an item
// destroyed on the way.
void ItemDefDrag_2::touchUpOutsideDestPlace() {
    if (plat::SpriteRenderer* sr = srs_.get()) {
        sr->setSprite(spriteOrigin_);
    }
    plat::TweenManager& tweens = engine().tweens();
    plat::Handle<ItemDefDrag_2> self(this);
    tweens.moveLocal(gameObject(), originLocPos(), moveBackDuration)
        .setEase(plat::Ease::OutSine)
        .onComplete([self] {
            ItemDefDrag_2* item = self.get();
            if (!item) {
                return;
            }
            // Stays on the top layer until it has arrived.
            item->bringToCustomLayer(item->srs(), item->defLayerName(), item->defSortOrder());
            item->onMovedBackAfterOutsidePlaced.invoke();
        });
    tweens.rotateLocal(gameObject(), originLocRotationEuler(), moveBackDuration);
    OnTouchUpOutsideArea.invoke();
}

void ItemDefDrag_2::placedAsDecoy() {
    // Listeners hear of the decoy before the miss event that touchUpOutsideDestPlace sends, so a
    // decoy raises both.
    OnDecoyPlacedInArea.invoke();
    touchUpOutsideDestPlace();
}

void ItemDefDrag_2::playItemPickedSound() {
    if (!isPickSoundOn) {
        return;
    }
    // The item's own clip wins; the shared one is the fallback.
    const plat::AudioClipRef& clip =
        pickUpSound ? pickUpSound : SoundManager::shared().soundsData().itemPickBeforeDragSound.clip;
    SoundManager::PlaySound(clip, 1.0f);
}

void ItemDefDrag_2::playItemDropSound() {
    if (!isDropSoundOn) {
        return;
    }
    const plat::AudioClipRef& clip =
        dropSound ? dropSound : SoundManager::shared().soundsData().itemDropAfterDragSound.clip;
    SoundManager::PlaySound(clip, 1.0f);
}

} // namespace game
