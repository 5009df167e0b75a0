/*
 * Moves Radad in and ties the key's drag to his clips and to the door. The key's callbacks are
 * hooked at start; EnableClue later slides him to ARRIVAL while the appearing clip plays. The two
 * end separately: the end of the move shows the key, and the end of the clip starts the idle loop
 * and the talk. Callbacks hold a Handle to this component and test it, as they may run after it is
 * gone.
 */
#include "locations/part3/death_square/RadadControl_DeathSquare.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/death_square/DoorControl_DeathSquare.h"
#include "locations/part3/death_square/LocDeathSquare.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void RadadControl_DeathSquare::onStarted() {
    ItemDefDrag_2* key = _key.get();
    if (!key) {
        return;
    }
    plat::Handle<RadadControl_DeathSquare> self(this);
    key->onTouchedDown.add([self] {
        if (self) {
            SoundManager::PlaySound(self->_keySound, 1.0f);
            playClip(self->_radad, RadadAnimNames::square_idle, true); // the key is in the sheriff's hand
        }
    });
    key->onMovedBackAfterOutsidePlaced.add([self] {
        if (self) {
            playClip(self->_radad, RadadAnimNames::square_idle_key, true);
        }
    });
    // A lost component and an unset door both end as a null door, so one test covers the two.
    key->actionFinishedCallback.add([self] {
        if (DoorControl_DeathSquare* door = self ? self->_door.get() : nullptr) {
            door->OpenDoor();
        }
    });
}

void RadadControl_DeathSquare::EnableClue() {
    plat::SkeletonAnimation* radad = _radad.get();
    if (!radad) {
        return;
    }
    plat::Handle<RadadControl_DeathSquare> self(this);
    engine()
        .tweens()
        .moveLocal(radad->gameObject(), ARRIVAL, ARRIVAL_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                setShown(self->_key, true);
            }
        });
    clips_.once(*radad, RadadAnimNames::square_appear, [self] {
        if (self) {
            playClip(self->_radad, RadadAnimNames::square_idle_key, true);
            self->startRoutine(self->conversation());
        }
    });
    radad->setAnimation(0, RadadAnimNames::square_appear, false);
}

// Needs the location to speak and the GameManager for the text; with either absent the routine
// finishes at once without a word.
plat::Routine RadadControl_DeathSquare::conversation() {
    GameManager* gm = GameManager::shared();
    if (LocDeathSquare* loc = _location.get(); loc && gm) {
        co_await loc->MakeConversation(_cloud.get(), false, gm->locSpecTexts.RadadTpSherifDeathSquare);
    }
}

} // namespace game
