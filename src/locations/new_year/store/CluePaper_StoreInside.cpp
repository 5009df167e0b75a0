/*
 * Starts the poster's wiggle and passes the clue's finished click on to OnClueComplete.
 */
#include "locations/new_year/store/CluePaper_StoreInside.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

// Meant to be called once per clue: each call adds another tween and more listeners.
void CluePaper_StoreInside::EnableClue() {
    if (ItemDefSwipe_2* poster = _poster.get()) {
        const float y = poster->transform().localPosition().y;
        // The poster swings between its present height and 0.15 above it, 0.2 seconds each way,
        // with no end of its own.
        plat::TweenRef wiggle = engine().tweens().moveLocalY(poster->gameObject(), y + 0.15f, 0.2f);
        wiggle.setLoops(-1, plat::LoopType::Yoyo);
        // Swiped away, it stops wiggling where it goes.
        poster->OnSwiped.add([wiggle](SwipeDirection) mutable { wiggle.kill(); });
        poster->enableInteraction(true);
    }
    if (ItemDefClick* clue = FF_poster.get()) {
        // The handle guards against the click arriving after this component is gone.
        plat::Handle<CluePaper_StoreInside> self(this);
        clue->actionFinishedCallback.add([self] {
            if (self) {
                self->OnClueComplete.invoke();
            }
        });
    }
}

} // namespace game
