/*
 * Runs a location whose goal is active from the first moment. initGame listens for the collected
 * code item and then activates the goal; the item's index is what gets saved.
 */
#include "interaction/codeitems/GameCodeItem.h"

#include "core/hub/GameManager.h"
#include "core/hub/IGameplayBar.h"
#include "core/progress/DataManager.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/LocationCI.h"

namespace game {

plat::LocalizedString GameCodeItem::findClueText() const {
    GameManager* hub = gm();
    return hub ? hub->gameTexts.codeItemUIText : plat::LocalizedString{};
}

void GameCodeItem::initGame(Location* loadedLocation) {
    Game::initGame(loadedLocation);
    // Null for any other kind of location, in which case no collect handler is added.
    loc_ = dynamic_cast<LocationCI*>(loadedLocation);
    if (LocationCI* ci = loc_.get()) {
        plat::Handle<GameCodeItem> self(this);
        ci->OnCICollected.add([self](CI_Collectable* item) {
            if (GameCodeItem* g = self.get()) {
                g->onCodeItemCollected(item);
            }
        });
    }
    ActivateLastItem();
}

// Deliberately empty: found objects are not stored in this kind of run.
void GameCodeItem::SaveItemFound(Findable*) {}

void GameCodeItem::ActivateLastItem() {
    if (Location* l = location()) {
        l->activateLastElement();
    }
    if (GameManager* hub = gm()) {
        if (auto* bar = hub->uiGamePlay.as<IGameplayBar>()) {
            bar->showLastItemHintPanel();
        }
    }
    // Set even when the location, hub or gameplay bar is absent.
    setLastElementActivated(true);
}

void GameCodeItem::onCodeItemCollected(CI_Collectable* codeItem) {
    if (codeItem) {
        // The index is the location's codeItemIndex, handed to the item by LocationCI::Init.
        DataManager::SaveBunkerCodeItemCollected(codeItem->index());
    }
}

} // namespace game
