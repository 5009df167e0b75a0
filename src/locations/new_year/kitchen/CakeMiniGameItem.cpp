/*
 * Looks after the bowl picture that belongs to a draggable ingredient: showing it on a drop,
 * fading it on a whisk and taking everything back on a restart. The picture's place is recorded in
 * onStarted(), moved by CakeMiniGameControl once a mixture is in the bowl, and restored by
 * Reset().
 */
#include "locations/new_year/kitchen/CakeMiniGameItem.h"

#include "interaction/anim/Fade.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CakeMiniGameItem::onStarted() {
    ItemDefDrag_2::onStarted();
    if (plat::SpriteRenderer* p = _itemToActivate.get()) {
        const glm::vec3 at = p->gameObject().transform().position();
        _initialPos = {at.x, at.y};
    }
}

void CakeMiniGameItem::ActivateItemInPlate(bool show, int sortingOrder) {
    if (plat::SpriteRenderer* p = _itemToActivate.get()) {
        p->setSortingOrder(sortingOrder);
        p->gameObject().setActive(show);
    }
}

void CakeMiniGameItem::SetitemToActivatePos(glm::vec2 worldPos) {
    if (plat::SpriteRenderer* p = _itemToActivate.get()) {
        p->gameObject().transform().setPosition({worldPos, 0.0f});
    }
}

void CakeMiniGameItem::DisappearItemToActivate(float duration) {
    if (plat::SpriteRenderer* p = _itemToActivate.get()) {
        fade(*p, 0.0f, duration).setEase(plat::Ease::Linear);
    }
}

void CakeMiniGameItem::Disappear(float duration) {
    DisappearItemToActivate(duration);
}

// Does nothing for an ingredient that is not enabled for the puzzle. Tweens are stopped before
// colour and position are restored, or a running fade would go on changing them. White also brings
// back the alpha that DisappearItemToActivate() took to 0.
void CakeMiniGameItem::Reset() {
    if (!EnabledForMiniGame) {
        return;
    }
    auto& tweens = engine().tweens();
    if (plat::SpriteRenderer* own = srs()) {
        tweens.killTweensOf(*own);
    }
    if (plat::SpriteRenderer* i = _item.get()) {
        tweens.killTweensOf(*i);
    }
    if (plat::SpriteRenderer* p = _itemToActivate.get()) {
        tweens.killTweensOf(*p);
        p->setColor(plat::Color::white());
    }
    gameObject().transform().setLocalPosition(originLocPos());
    Initialize(location());
    gameObject().setActive(true);
    enableInteraction(true);
    ActivateItemInPlate(false, 0);
    SetitemToActivatePos(_initialPos);
}

void CakeMiniGameItem::EnableForMiniGame() {
    EnabledForMiniGame = true;
    gameObject().setActive(true);
}

// Gives the sorting order, not a layer; 0 stands for a missing picture as well as for one just
// reset.
int CakeMiniGameItem::GetSortingLayerOfItemInPlate() const {
    const plat::SpriteRenderer* p = _itemToActivate.get();
    return p ? p->sortingOrder() : 0;
}

} // namespace game
