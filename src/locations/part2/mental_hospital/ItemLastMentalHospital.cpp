/*
 * Leads from a talk with Velmira to the domino game and on to the end of the item. activate runs
 * the first dialogue, whose end starts OPEN_GAME; when that clip ends, animEnded enables
 * gameClicker, and gameClicked starts the board. A close with a win runs the second dialogue and
 * then invokes lastActionCompletedCallback, while a close without one only gives the clicker back.
 */
#include "locations/part2/mental_hospital/ItemLastMentalHospital.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/mental_hospital/DominoGame.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "ui/narrative/NarrativeCloud.h"

#include <vector>

namespace game {

void ItemLastMentalHospital::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
    }
    setShown(game, false);
    setShown(velmiraClicker, true);
    setShown(gameClicker, false);
    // The flag keeps a repeated Initialize from adding a second listener, which would start the
    // final dialogue twice.
    if (DominoGame* g = game.get(); g && !subscribed_) {
        subscribed_ = true;
        plat::Handle<ItemLastMentalHospital> self(this);
        closedToken_ = g->OnGameClosed.add([self](bool sheriffWins) {
            if (self) {
                self->gameClosed(sheriffWins);
            }
        });
    }
}

void ItemLastMentalHospital::enable(const plat::Handle<ClickCatcher>& clicker, bool on) {
    setShown(clicker, on);
}

void ItemLastMentalHospital::velmiraClicked() {
    // Once invited, a CLICKED clip would replace OPEN_GAME, and animEnded would go back to IDLE
    // without enabling gameClicker. During the dialogue itself she still reacts.
    if (!invited_) {
        playClip(skAnim, CLICKED, false);
    }
}

void ItemLastMentalHospital::activate() {
    plat::Handle<ItemLastMentalHospital> self(this);
    // The callback runs only after the delay and the conversation, so it holds a Handle and checks
    // that the item still exists.
    startRoutine(showDialogBeforeGame([self] {
        if (ItemLastMentalHospital* g = self.get()) {
            g->invited_ = true;
            playClip(g->skAnim, OPEN_GAME, true);
            g->enable(g->velmiraClicker, false);
            SoundManager::PlaySound(g->squeakyWheelsSound, 1.0f);
        }
    }));
}

// Chains the clips by the name of the one that ended; names other than these two are ignored, so
// IDLE and WAITING simply go on.
void ItemLastMentalHospital::animEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == CLICKED) {
        playClip(skAnim, IDLE, true);
    } else if (name == OPEN_GAME) {
        playClip(skAnim, WAITING, true);
        enable(gameClicker, true);
        SoundManager::PlaySound(woodHitSound, 1.0f);
    }
}

void ItemLastMentalHospital::gameClicked() {
    if (DominoGame* g = game.get()) {
        g->startGame();
    }
    enable(gameClicker, false);
}

void ItemLastMentalHospital::gameClosed(bool sheriffWins) {
    // After a close without a win the board can be opened again; after a win it stays shut.
    enable(gameClicker, !sheriffWins);
    if (!sheriffWins) {
        return;
    }
    plat::Handle<ItemLastMentalHospital> self(this);
    startRoutine(showDialogAfterGame([self] {
        if (self) {
            self->lastActionCompletedCallback.invoke(true);
        }
    }));
}

plat::Routine ItemLastMentalHospital::showDialogBeforeGame(std::function<void()> onCompleted) {
    return dialog(false, std::move(onCompleted));
}

plat::Routine ItemLastMentalHospital::showDialogAfterGame(std::function<void()> onCompleted) {
    return dialog(true, std::move(onCompleted));
}

// onCompleted is taken by value so that it lives in the coroutine through the wait.
plat::Routine ItemLastMentalHospital::dialog(bool afterGame, std::function<void()> onCompleted) {
    co_await plat::WaitForSeconds{DIALOG_DELAY};
    const LocationSpecificText* t = locSpecTexts;
    Location* loc = location();
    // Without texts or a location the talk is skipped but onCompleted still runs, otherwise the
    // game would never open or the item never complete.
    if (!t || !loc) {
        onCompleted();
        co_return;
    }
    // The sheriff speaks first and last; Velmira answers in her cloud.
    std::vector<plat::LocalizedString> lines =
        afterGame ? std::vector<plat::LocalizedString>{t->sheriffSaysToLirri11, t->lirriSays11,
                                                       t->sheriffSaysToLirri22, t->lirriSays22,
                                                       t->sheriffSaysToLirri33, t->lirriSays33,
                                                       t->sheriffSaysToLirri44, t->lirriSays44,
                                                       t->sheriffSaysToLirri55, t->lirriSays55,
                                                       t->sheriffSaysToLirri66}
                  : std::vector<plat::LocalizedString>{
                        t->sheriffSaysToLirri1, t->lirriSays1,          t->sheriffSaysToLirri2,
                        t->lirriSays2,          t->sheriffSaysToLirri3, t->lirriSays3,
                        t->sheriffSaysToLirri4, t->lirriSays4,          t->sheriffSaysToLirri5};
    co_await loc->MakeConversation(lirriCloud.get(), true, std::move(onCompleted), std::move(lines));
}

} // namespace game
