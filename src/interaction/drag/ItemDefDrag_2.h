/*
 * Declares the drag piece that the other drag items build on, with a drop split into virtual
 * steps. canPlaceInDestArea chooses a target and says whether the drop counts,
 * isInsidePlaceableArea tests one place against a radius, and separate handlers cover a drop
 * inside, a drop outside and a decoy. ItemDragReusable and ItemDragToSlots replace the choice of
 * target to search a list, yet still rely on this class for the distance test and the landing.
 * Public fields are settings for content, while private state is reached through accessors, by
 * derived classes too.
 */
#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>

namespace plat {
class GameObject;
class Transform;
} // namespace plat

namespace game {

class LocationResizerV2;

// Picked up by a touch, held a little above the finger, dropped inside the placing area of its
// destination (snaps there and finishes) or elsewhere (slides back to where it started).
class ItemDefDrag_2 : public ItemInter {
public:
    // Carries no arguments, so ItemDragReusable, which listens to it, takes the place from the
    // record of its last search.
    plat::SceneEvent<> OnDecoyPlacedInArea;
    plat::SceneEvent<> OnTouchUpOutsideArea;
    bool isDecoy = false;
    bool changeDestParent = false;
    plat::Handle<plat::GameObject> destPosTransform;
    plat::Handle<ItemInter> itemToActivate;
    std::optional<plat::Sprite> destSprite;
    glm::vec3 dragRotation{0.0f};
    glm::vec3 destRotation{0.0f};
    plat::Handle<plat::GameObject> overrideDestPos;
    float destScaleFactor = 1.0f;
    float dragScaleFactor = 1.5f;
    float dragUpShift = 0.5f;
    // ItemDragToSlots tests each of its slots with this radius, and ItemDragReusable falls back on
    // it for a place that has no radius of its own.
    float placingAreaRadius = 0.5f;
    bool hideAfterInteraction = false;
    float moveBackDuration = 0.35f;
    bool startDestTransformOn = true;
    bool endDestTransformOn = true;
    bool setDestLayer = false;
    std::string destLayerName;
    int destSortingOrder = 0;
    bool highlightPlacingArea = true;
    plat::AudioClipRef pickUpSound;
    plat::AudioClipRef dropSound;
    bool isPickSoundOn = true;
    bool isDropSoundOn = true;

    plat::Predicate<> additionalConditionForPlacing;
    plat::Action<> onMovedBackAfterOutsidePlaced;

    const std::string& defLayerName() const { return defLayerName_; }
    void setDefLayerName(std::string name) { defLayerName_ = std::move(name); }
    int defSortOrder() const { return defSortOrder_; }
    void setDefSortOrder(int order) { defSortOrder_ = order; }
    plat::SpriteRenderer* srs() const { return srs_.get(); }
    void setSrs(plat::SpriteRenderer* sr) { srs_ = sr; }
    const std::optional<plat::Sprite>& spriteOrigin() const { return spriteOrigin_; }
    // The look it takes back on a return to its start (an item that changes as it is used).
    void setSpriteOrigin(std::optional<plat::Sprite> sprite) { spriteOrigin_ = std::move(sprite); }
    IItemActivateable* activateable() const { return activateable_.get(); }
    float originPlacingArea() const { return originPlacingArea_; }
    bool isPlacingAreaInitialized() const { return isPlacingAreaInitialized_; }
    plat::GameObject* debugPivotPoint() const { return debugPivotPoint_.get(); }

    void MakeDecoy(bool decoy) { isDecoy = decoy; }
    void InitPlacingArea();
    LocationResizerV2* FindResizer() const;
    void shiftUnderMousePos(glm::vec2 p);
    void ShowArea(bool show);
    // Draws the placing circle after 0.1 s (started by content that wants it).
    plat::Routine resize();
    plat::GameObject* debugLineCirc() const { return debugLineCirc_.get(); }

    using ItemInter::touchDown;
    void Initialize(Location* loc) override;
    // Declaring this overload alone would hide any other touchDown overloads of the base; the
    // using line above keeps them callable on this type.
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void actionFinished() override;

    // Virtual, so a derived class can give another answer without changing isDecoy; the field and
    // this result need not agree.
    virtual bool IsDecoy() const { return isDecoy; }
    virtual bool IsPlacingAreaVisualized() const { return highlightPlacingArea; }
    // Deliberately empty body: a derived class that forwards to it, as ItemDragReusable does, runs
    // nothing from ItemInter here.
    void onEnabled() override {}
    // A piece with several radii overrides this to scale its whole list.
    virtual void RescalePlacingAreaRadius();
    // An override does its own bookkeeping and then calls this version; ItemDragToSlots, for
    // example, claims the slot first, so the landing runs with the slot already taken.
    virtual void touchUpInsideDestArea(plat::Transform* targetTr);
    virtual void touchUpOutsideDestPlace();
    virtual void placedAsDecoy();
    // Go by the returned bool and not by targetTr: the overrides in the derived drag items can set
    // a target in reach and still return false because the additional condition refused it.
    virtual bool canPlaceInDestArea(plat::Transform*& targetTr);
    virtual bool isInsidePlaceableArea(plat::Transform* destTransform, float r);
    virtual void playItemPickedSound();
    virtual void playItemDropSound();

protected:
    // The pointer in world units through the item's camera.
    glm::vec2 pointerWorldPos() const;
    static bool debugAreaShown();
    static plat::Transform* transformOf(const plat::Handle<plat::GameObject>& go);

private:
    void drawPlacingCircle();
    std::string defLayerName_ = "Default";
    int defSortOrder_ = 0;
    plat::MaskInteraction defMaskInteraction_ = plat::MaskInteraction::None;
    plat::Handle<plat::GameObject> debugPivotPoint_;
    plat::Handle<plat::GameObject> debugLineCirc_;
    std::optional<plat::Sprite> spriteOrigin_;
    plat::Handle<plat::SpriteRenderer> srs_;
    plat::Handle<IItemActivateable> activateable_;
    bool isPlacingAreaInitialized_ = false;
    float originPlacingArea_ = 0.0f;
};

} // namespace game
