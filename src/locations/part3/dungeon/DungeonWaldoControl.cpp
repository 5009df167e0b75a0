/*
 * Starts Waldo's talk with the sheriff when the location reports that it has started, and moves
 * Waldo back through a callback handed to the conversation. Without a location nothing is
 * subscribed, so neither the talk nor the step back happens.
 */
#include "locations/part3/dungeon/DungeonWaldoControl.h"

#include "core/hub/GameManager.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/part3/dungeon/LocDungeon.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DungeonWaldoControl::onStarted() {
    LocDungeon* loc = _location.get();
    if (!loc) {
        return;
    }
    plat::Handle<DungeonWaldoControl> self(this);
    loc->locStartedCallback.add([self] {
        if (self) {
            self->startRoutine(self->conversation());
        }
    });
}

plat::Routine DungeonWaldoControl::conversation() {
    GameManager* gm = GameManager::shared();
    LocDungeon* loc = _location.get();
    if (!gm || !loc) {
        co_return;
    }
    // The callback holds a Handle, not a bare this, because it may be called after this component
    // has been destroyed.
    plat::Handle<DungeonWaldoControl> self(this);
    co_await loc->MakeConversation(
        _narrativeCloud.get(), false,
        [self] {
            if (self) {
                self->stepBack();
            }
        },
        gm->locSpecTexts.sheriffAndWaldoConversationInPrison);
}

void DungeonWaldoControl::stepBack() {
    if (plat::SkeletonAnimation* waldo = _waldo.get()) {
        // The target is in the local space of Waldo's parent, so moving that parent moves the end
        // point too.
        engine()
            .tweens()
            .moveLocal(waldo->gameObject(), _lastAnimPos, STEP_BACK_TIME)
            .setEase(plat::Ease::Linear);
    }
}

} // namespace game
