/*
 * Links the gathering of ingredients to the cake mini-game and the mini-game to the plate. Each
 * finished drop checks whether all ingredients are placed; the last one makes the mini-game's
 * opener clickable. When the mini-game reports completion, the dough appears, the plate can be
 * dragged and the ingredients fade out. While the plate is dragged, its sprites are drawn on the
 * top layer.
 */
#include "locations/new_year/kitchen/CakeControl_Kitchen.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/new_year/kitchen/CakeMiniGameControl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void CakeControl_Kitchen::onStarted() {
    plat::Handle<CakeControl_Kitchen> self(this);
    for (const auto& h : _items) {
        if (ItemDefDrag_2* item = h.get()) {
            // The check reads isPlaced, so an item has to count as placed before it raises this
            // callback, or the last drop would go unnoticed.
            item->actionFinishedCallback.add([self] {
                if (self) {
                    self->RegisterItemPlacementInBasket();
                }
            });
        }
    }
    if (ItemDefDrag_2* plate = _plate.get()) {
        plate->onTouchedDown.add([self] {
            CakeControl_Kitchen* c = self.get();
            if (!c) {
                return;
            }
            if (plat::SpriteRenderer* dough = c->_ingridientsInPlate.get()) {
                // Dough and plate top are moved as a pair with the dough below: 31 under 32 in the
                // hand, 1 under 2 when put back.
                dough->setSortingLayerName("VeryTop");
                dough->setSortingOrder(31);
            }
            if (plat::SpriteRenderer* top = c->_plateTop.get()) {
                top->setSortingLayerName("VeryTop");
                top->setSortingOrder(32);
            }
            if (CakeMiniGameControl* game = c->_miniGame.get()) {
                // Touching the plate closes the mini-game; the move back below does not open it
                // again.
                game->gameObject().setActive(false);
            }
        });
        plate->onMovedBackAfterOutsidePlaced.add([self] {
            CakeControl_Kitchen* c = self.get();
            if (!c) {
                return;
            }
            if (plat::SpriteRenderer* dough = c->_ingridientsInPlate.get()) {
                dough->setSortingLayerName("Layer_2");
                dough->setSortingOrder(1);
            }
            if (plat::SpriteRenderer* top = c->_plateTop.get()) {
                top->setSortingLayerName("Layer_2");
                top->setSortingOrder(2);
            }
        });
    }
    if (CakeMiniGameControl* game = _miniGame.get()) {
        game->OnMiniGameComplete.add([self] {
            if (self) {
                self->miniGameDone();
            }
        });
    }
}

void CakeControl_Kitchen::RegisterItemPlacementInBasket() {
    // With three items, the first two drops find one unplaced and the third passes. A handle to
    // nothing counts as unplaced, so one lost item keeps the opener off.
    const bool all = std::all_of(_items.begin(), _items.end(), [](const auto& h) {
        const ItemDefDrag_2* item = h.get();
        return item && item->isPlaced();
    });
    if (all) {
        if (ItemDefClick* opener = _miniGameClickCatcher.get()) {
            opener->enableInteraction(true);
        }
    }
}

void CakeControl_Kitchen::miniGameDone() {
    // The dough shows at once, while the ingredients take 0.4 s to fade.
    if (plat::SpriteRenderer* dough = _ingridientsInPlate.get()) {
        dough->gameObject().setActive(true);
    }
    if (ItemDefDrag_2* plate = _plate.get()) {
        plate->enableInteraction(true);
    }
    for (const auto& h : _items) {
        if (ItemDefDrag_2* item = h.get()) {
            if (plat::SpriteRenderer* sr = item->srs()) {
                // The items only turn transparent here; their objects stay active.
                fade(*sr, 0.0f, 0.4f).setEase(plat::Ease::Linear);
            }
        }
    }
}

} // namespace game
