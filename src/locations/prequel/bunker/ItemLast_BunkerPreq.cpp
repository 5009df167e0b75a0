/*
 * Plays the ending in two halves. activate shakes the background, and quakeEnded then enables the
 * cassette and drops the shelf; cassettePlaced later has the line shown and reports completion
 * through lastActionCompletedCallback.
 */
#include "locations/prequel/bunker/ItemLast_BunkerPreq.h"

#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void ItemLast_BunkerPreq::activate() {
    plat::Handle<ItemLast_BunkerPreq> self(this);
    if (plat::GameObject* b = bg.get()) {
        engine()
            .tweens()
            .punchPosition(*b, {PUNCH, 0.0f, 0.0f}, PUNCH_TIME, PUNCH_VIBRATO, 1.0f)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                if (self) {
                    self->quakeEnded();
                }
            });
    } else {
        // With no background to shake, the cassette must still come free, or the goal could not go
        // on.
        quakeEnded();
    }
    SoundManager::shared().PlaySound(gameObject().getComponent<plat::AudioSource>(), earthQuakeSound, false,
                                     0.0f);
}

void ItemLast_BunkerPreq::quakeEnded() {
    if (ItemInter* c = cassette.get()) {
        c->enableInteraction(true);
    }
    if (plat::GameObject* shelf = brokenShelf.get()) {
        engine().tweens().moveLocalY(*shelf, shelfDownPos, SHELF_DROP_TIME).setEase(plat::Ease::InQuad);
    }
}

void ItemLast_BunkerPreq::cassettePlaced() {
    if (played_) {
        return;
    }
    // Set before the routine starts, so a second finish of the cassette does not report completion
    // twice.
    played_ = true;
    startRoutine(playTheCassette());
}

plat::Routine ItemLast_BunkerPreq::playTheCassette() {
    if (NarrativeCloud* cloud = cassetteNarrative.get()) {
        const plat::LocalizedString line =
            locSpecTexts ? locSpecTexts->voiceFromCassetteBunkerPreq : plat::LocalizedString{};
        co_await cloud->ShowWaitForClose(LocalExtension::ConvertToNarrative(line));
    }
    // Reached without a cloud too: a missing one skips the line but still ends the visit.
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
