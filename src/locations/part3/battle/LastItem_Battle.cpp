/*
 * Carries the finale through its stages: activate plays the talk, startFight opens the fight,
 * OnGameFinished closes it, and afterTheFight waits for the release before reporting completion.
 * The flags _activated, _fightOver and _completed let each stage pass once. Skeleton clips take
 * part as well, since the end of the release clip is what sets isTolvanReleased.
 */
#include "locations/part3/battle/LastItem_Battle.h"

#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/battle/BattleGame.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <memory>

namespace game {

void LastItem_Battle::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    // A skeleton already assigned is kept; otherwise the one on the click item's object is used.
    if (!tolvanAnim) {
        if (ItemDefClick* click = tolvanClick.get()) {
            tolvanAnim = click->gameObject().getComponent<plat::SkeletonAnimation>();
        }
    }
    plat::SkeletonAnimation* sk = tolvanAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE, true);
    plat::Handle<LastItem_Battle> self(this);
    _clips.onEvery(*sk, [self](const plat::TrackEntry& e) {
        LastItem_Battle* goal = self.get();
        if (!goal) {
            return;
        }
        // The release counts when its clip ends, not when it is clicked; this flag is what
        // afterTheFight waits for.
        if (e.animationName() == RELEASE) {
            goal->isTolvanReleased = true;
            playClip(goal->tolvanAnim, AFTER_RELEASE, true);
        } else if (e.animationName() == CLICK_HELP) {
            playClip(goal->tolvanAnim, IDLE, true);
        }
    });
}

void LastItem_Battle::OnTolvanClicked() {
    // Until the fight has been started, a click only plays the help clip.
    if (!isClueActivated) {
        playClip(tolvanAnim, CLICK_HELP, false);
        return;
    }
    playClip(tolvanAnim, RELEASE, false);
    if (ItemDefClick* click = tolvanClick.get()) {
        click->disableInteractionAtFinish = true;
        // Off at once, so another click cannot restart the release clip.
        click->enableInteraction(false);
    }
}

void LastItem_Battle::activate() {
    if (_activated) {
        return;
    }
    _activated = true;
    INarrativeCloud* cloud = waldoCloud.get();
    if (!cloud || !locSpecTexts) {
        startFight();
        return;
    }
    plat::Handle<LastItem_Battle> self(this);
    // The lambda captures nothing: the goal and the text are parameters, which the coroutine keeps
    // in its own frame. Captures would die with the lambda when activate returns, while the talk
    // is still on.
    auto line = [](plat::Handle<LastItem_Battle> goal, Narrative narrative) -> plat::Routine {
        if (INarrativeCloud* c = goal ? goal->waldoCloud.get() : nullptr) {
            co_await c->ShowWaitForClose(std::move(narrative));
        }
        // Tested again, since the goal may have gone while the cloud was open.
        if (goal) {
            goal->startFight();
        }
    };
    startRoutine(line(self, LocalExtension::ConvertToNarrative(locSpecTexts->waldoToSheroffBeforeBattle)));
}

void LastItem_Battle::startFight() {
    BattleGame* game = battleGame.get();
    if (!game) {
        plat::Log::warn("LOC__", "the battle has no fight; it goes on as won");
        // Set here too, so that Tolvan's click releases him even though no fight took place.
        isClueActivated = true;
        OnGameFinished();
        return;
    }
    game->gameObject().setActive(true);
    game->StartGame(*this, {});
    isClueActivated = true;
    setShown(waldoAnim, false);
}

void LastItem_Battle::OnGameFinished() {
    if (_fightOver) {
        plat::Log::line("LOC__ the fight has already finished");
        return;
    }
    _fightOver = true;
    if (BattleGame* game = battleGame.get()) {
        game->gameObject().setActive(false);
    }
    startRoutine(afterTheFight());
}

plat::Routine LastItem_Battle::afterTheFight() {
    // Without a speaker or texts the speech is skipped and the click is enabled right away.
    if (CharacterNarrativeController* speech = CharacterNarrativeController::Instance();
        speech && locSpecTexts) {
        co_await speech->ShowMonologWaitForClose(
            LocalExtension::ConvertToNarrative(locSpecTexts->SheriffSpeaksAfterWiningBattle), {});
    }
    if (ItemDefClick* click = tolvanClick.get()) {
        click->enableInteraction(true);
    }
    co_await plat::WaitUntil{[this] { return isTolvanReleased; }};
    if (_completed) {
        co_return;
    }
    _completed = true;
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
