/*
 * Turns the finish of a click item into one collected report. init stores the callback and index
 * and hooks OnClicked to the click item; OnClicked then lets the effect play, if one is set, and
 * reports when it ends.
 */
#include "interaction/codeitems/CI_Collectable.h"

#include "interaction/codeitems/CodeItemFX.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_Collectable::init(int id, std::function<void(CI_Collectable*)> onCollectedCallback) {
    // The callback and index are stored before the click item is looked up, so a second init
    // replaces both although it adds no handler.
    OnItemCollected = std::move(onCollectedCallback);
    index_ = id;
    defClicker_ = gameObject().getComponent<ItemDefClick>();
    ItemDefClick* clicker = defClicker_.get();
    if (!clicker) {
        plat::Log::warn("LOC__", "code item '{}' has no click item; it cannot be collected",
                        gameObject().name());
        return;
    }
    if (isBound_) {
        return; // a second set-up keeps the one handler
    }
    isBound_ = true;
    plat::Handle<CI_Collectable> self(this);
    clicker->actionFinishedCallback.add([self] {
        if (CI_Collectable* item = self.get()) {
            item->OnClicked();
        }
    });
}

void CI_Collectable::OnClicked() {
    if (isCollecting_) {
        return;
    }
    // Nothing in this class clears the flag, so a component collects at most once in its life.
    isCollecting_ = true;
    plat::Handle<CI_Collectable> self(this);
    auto collected = [self] {
        // The callback is looked up only when the effect ends, and an empty one is skipped because
        // calling it would throw.
        if (CI_Collectable* item = self.get(); item && item->OnItemCollected) {
            item->OnItemCollected(item);
        }
    };
    if (CodeItemFX* fx = codeItemFX.get()) {
        fx->showFX(collected);
    } else {
        collected(); // no effect in the scene: collected at once
    }
}

} // namespace game
