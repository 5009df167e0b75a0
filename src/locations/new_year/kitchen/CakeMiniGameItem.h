#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>

namespace game {

// An ingredient of the cake puzzle, dragged into the bowl, where its bowl picture shows it.
class CakeMiniGameItem : public ItemDefDrag_2 {
public:
    plat::Handle<plat::SpriteRenderer> _itemToActivate; // its picture in the bowl
    plat::Handle<plat::SpriteRenderer> _item;
    bool EnabledForMiniGame = false;

    void onStarted() override;

    void ActivateItemInPlate(bool show, int sortingOrder);
    void SetitemToActivatePos(glm::vec2 worldPos);
    void DisappearItemToActivate(float duration);
    void Disappear(float duration);
    void Reset();
    // Scene-bound: the ingredient takes part and shows.
    void EnableForMiniGame();
    int GetSortingLayerOfItemInPlate() const;
    glm::vec2 initialPos() const { return _initialPos; }

private:
    glm::vec2 _initialPos{0.0f};
};

} // namespace game
