/*
 * Runs the dream from the bubble's click to the goal's completion callback. The click puts the
 * location's view away and starts the runner with this object as its listener. A win or a skip
 * then has to pass endDream, which lets one ending through. A win first plays the run into the
 * house and the flag, a skip goes straight to waking, and both share the waking and talking
 * routines.
 */
#include "locations/part3/radad/LastItem_Radad.h"

#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/INarrativeCloud.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/runner/PlayerValdo.h"
#include "playroom/runner/RunnerGame.h"

namespace game {

void LastItem_Radad::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, SLEEP_IDLE, true);
    }
    if (MiniGameUI* ui = miniGameUI.get(); ui && !_skipSubscribed) {
        // One listener, however often Initialize runs. The handle makes the callback do nothing
        // once the goal is gone.
        _skipSubscribed = true;
        plat::Handle<LastItem_Radad> self(this);
        ui->onSkipClicked.add([self] {
            if (LastItem_Radad* goal = self.get()) {
                goal->OnSkipSlicked();
            }
        });
    }
}

void LastItem_Radad::activate() {
    if (plat::GameObject* bubble = dreamBubble.get()) {
        bubble->setActive(true);
    }
}

void LastItem_Radad::OnDreamBubbleClicked() {
    PlayRoom::RunnerGame* runner = runnerGame.get();
    // Neither flag is cleared again, so the dream starts at most once. Without a runner nothing
    // changes and the bubble stays up.
    if (!runner || _dreaming || _dreamOver) {
        return;
    }
    _dreaming = true;
    // Turned off before the view is put away: showLocationView notes only active objects, so the
    // bubble does not come back after the dream.
    if (plat::GameObject* bubble = dreamBubble.get()) {
        bubble->setActive(false);
    }
    showLocationView(false);
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->gameObject().setActive(true);
    }
    runner->StartGame(*this, {});
    plat::GameObject* house = housePos.get();
    PlayRoom::ObstaclesFactory* factory = runner->currentObstacleFactory();
    if (plat::GameObject* last = factory ? factory->GetLastObstacle() : nullptr; last && house) {
        // Only here: a new run after a crash keeps the house where it is.
        const glm::vec3 p = house->transform().position();
        // With the last obstacle at x = 30 the house goes to x = 32. Its height is kept and z
        // becomes 0.
        house->transform().setPosition({last->transform().position().x + HOUSE_AFTER_LAST, p.y, 0.0f});
    }
    PlayRoom::PlayerRadad* radad = runner->GetRadadPlayer();
    radadTr = radad ? &radad->gameObject() : nullptr;
    plat::Handle<plat::GameObject> radadRef = radadTr;
    plat::Handle<plat::GameObject> houseRef = housePos;
    // Radad must be strictly past the house in world x. If either object is gone the condition
    // stays false.
    runner->SetAdditionalConditionToWinGame([radadRef, houseRef] {
        plat::GameObject* r = radadRef.get();
        plat::GameObject* h = houseRef.get();
        return r && h && r->transform().position().x > h->transform().position().x;
    });
}

void LastItem_Radad::showLocationView(bool show) {
    if (!show) {
        // Hide and show must alternate: a second hide in a row would empty this list, as
        // everything is inactive by then, and nothing would come back.
        _putAway.clear();
        for (auto& h : _locationView) {
            if (plat::GameObject* go = h.get(); go && go->activeSelf()) {
                _putAway.emplace_back(go);
                go->setActive(false);
            }
        }
        return;
    }
    // Only what was up before the dream comes back.
    for (auto& h : _putAway) {
        if (plat::GameObject* go = h.get()) {
            go->setActive(true);
        }
    }
    _putAway.clear();
}

bool LastItem_Radad::endDream() {
    if (_dreamOver) {
        plat::Log::line("LOC__ Radad's dream has already ended");
        return false;
    }
    _dreamOver = true;
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->gameObject().setActive(false);
    }
    return true;
}

void LastItem_Radad::OnGameFinished() {
    if (!endDream()) {
        return;
    }
    if (PlayRoom::RunnerGame* runner = runnerGame.get()) {
        runner->StopGame();
    }
    startRoutine(StartFinalActions());
}

void LastItem_Radad::OnSkipSlicked() {
    // A skip before the dream has started must not reach endDream, which would mark the dream as
    // over and leave the bubble's click without effect.
    if (!_dreaming || !endDream()) {
        return;
    }
    startRoutine(FinishGameAndWakeupRadad());
}

plat::Routine LastItem_Radad::StartFinalActions() {
    PlayRoom::RunnerGame* runner = runnerGame.get();
    if (PlayRoom::PlayerValdo* waldo = runner ? runner->GetWaldoPlayer() : nullptr) {
        waldo->SetToGameOverState();
    }
    auto& tweens = engine().tweens();
    plat::GameObject* radad = radadTr.get();
    plat::GameObject* inside = houseInsidePos.get();
    if (radad && inside) {
        // Speed based, so the time follows the distance: a gap of 2.6 units at 1.3 takes 2
        // seconds.
        co_await tweens.moveX(*radad, inside->transform().position().x, RUN_IN_SPEED)
            .setSpeedBased()
            .setEase(plat::Ease::Linear);
    }
    if (plat::GameObject* f = flag.get()) {
        // The target has only x and y, so the flag's own local z is carried through.
        const float z = f->transform().localPosition().z;
        co_await tweens.moveLocal(*f, {flagTargetPos, z}, FLAG_RAISE)
            .setDelay(FLAG_DELAY)
            .setEase(plat::Ease::OutBack, FLAG_OVERSHOOT);
    }
    co_await FinishGameAndWakeupRadad();
}

plat::Routine LastItem_Radad::FinishGameAndWakeupRadad() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        // Set while the location is still put away, so he is already waking when the view returns.
        sk->setAnimation(0, WAKE_UP_IDLE, true);
    }
    SoundManager::PlaySound(wakeUpSound, 1.0f);
    co_await plat::WaitForSeconds{WAKE_PAUSE};
    if (PlayRoom::RunnerGame* runner = runnerGame.get()) {
        // After a skip this is the first stop the runner gets; after a win it has been stopped
        // once already.
        runner->ResetGameToStartState();
        runner->StopGame();
        runner->gameObject().setActive(false);
    }
    showLocationView(true);
    co_await SheriffTalksToRadad();
}

plat::Routine LastItem_Radad::SheriffTalksToRadad() {
    GameManager* gm = GameManager::shared();
    Location* loc = location();
    if (gm && loc) {
        co_await loc->MakeConversation(radadCloud.get(), true, gm->locSpecTexts.sheriffAndRadadConversation);
    }
    // Called even when there is no game manager or location to talk through, so the goal still
    // completes.
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
