/*
 * Plays the sheriff's punch and block as two routines that write the shared state. A new punch
 * replaces the punch under way, and a new block the block. Init has to come first, since it
 * records the rest points to which the fists fly and return. ResetState and OnFail cut both moves
 * short before the base class does its part.
 */
#include "locations/part3/battle/PlayerSheriff.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// A missing object gives zero, so Init works without fists.
glm::vec3 localOf(const plat::Handle<plat::GameObject>& h) {
    plat::GameObject* go = h.get();
    return go ? go->transform().localPosition() : glm::vec3(0.0f);
}

} // namespace

void PlayerSheriff::Init(IPunchable* punchable, const BattleData& data, std::shared_ptr<BattleRules> rules,
                         BattleRules::Fighter who) {
    BattlePlayer::Init(punchable, data, std::move(rules), who);
    // The fists' rest points, taken once: a bout cut off mid-punch must not move them.
    _rest_1 = localOf(handsPunch_1);
    _rest_2 = localOf(handsPunch_2);
}

void PlayerSheriff::ResetState() {
    stopMoves();
    BattlePlayer::ResetState();
}

void PlayerSheriff::OnFail() {
    stopMoves();
    BattlePlayer::OnFail();
}

void PlayerSheriff::stopMoves() {
    // The order matters: routines and tweens end before the fists are put back, as a live tween
    // would move them away again. A move cut off here does not call its finished callback.
    stopRoutine(_punching);
    stopRoutine(_blocking);
    for (auto* h : {&handsPunch_1, &handsPunch_2}) {
        if (plat::GameObject* fist = h->get()) {
            engine().tweens().killTweensOf(*fist);
        }
    }
    if (plat::GameObject* f = handsPunch_1.get()) {
        f->transform().setLocalPosition(_rest_1);
    }
    if (plat::GameObject* f = handsPunch_2.get()) {
        f->transform().setLocalPosition(_rest_2);
    }
    HideHands();
}

void PlayerSheriff::Punch(const PunchInfo*) {
    // Read before ApplyBlow, which may change the state, so the sound matches the stance the blow
    // met.
    const BattlePlayerState before = state;
    if (!ApplyBlow()) {
        return;
    }
    if (before == BattlePlayerState::BLOCKING) {
        SoundManager::PlaySound(data().sheriffBlock, 1.0f);
    } else {
        SoundManager::PlaySound(data().sheriffGetHit, 1.0f);
    }
}

void PlayerSheriff::HideHands() {
    for (auto* h : {&handsPunch_1, &handsPunch_2, &handsBlock}) {
        if (plat::GameObject* go = h->get()) {
            go->setActive(false);
        }
    }
}

void PlayerSheriff::MakePunch(std::function<void()> finished) {
    stopRoutine(_punching);
    _punching = startRoutine(punch(std::move(finished)));
}

void PlayerSheriff::BlockBlow(std::function<void()> finished) {
    stopRoutine(_blocking);
    _blocking = startRoutine(block(std::move(finished)));
}

plat::Routine PlayerSheriff::punch(std::function<void()> finished) {
    // This also hides the arms of a block still raised.
    HideHands();
    _onFinishPunching = std::move(finished);
    // A value of 0.7 picks the right fist; exactly 0.5 picks the left.
    _punchInfo.isHitWithRightHand = engine().random().value() > 0.5f;
    const bool right = _punchInfo.isHitWithRightHand;
    plat::GameObject* fist = (right ? handsPunch_1 : handsPunch_2).get();
    const glm::vec2 start = right ? handsPunchPosStart_1 : handsPunchPosStart_2;
    const glm::vec3 rest = right ? _rest_1 : _rest_2;
    state = BattlePlayerState::PUNCHING;
    const float dur = data().punchDurationForSheriff;
    if (fist) {
        fist->transform().setLocalPosition({start, 0.0f});
        fist->setActive(true);
        // The blow lands when the fist arrives. With no fist object there is no flight, and it
        // lands at once.
        co_await engine().tweens().moveLocal(*fist, rest, dur).setEase(plat::Ease::Linear);
    }
    if (IPunchable* waldo = opponent()) {
        waldo->Punch(&_punchInfo);
    }
    SoundManager::PlaySound(data().punchClip, 1.0f);
    // The fist stays out a little longer than it flew: with a duration of 0.2 s the whole punch
    // takes 0.2 + 0.21 = 0.41 s.
    co_await plat::WaitForSeconds{0.01f + dur};
    if (fist) {
        fist->transform().setLocalPosition(rest);
        engine().tweens().killTweensOf(*fist);
        fist->setActive(false);
    }
    // The blow or the wait may have ended the bout; a dead fighter must not return to idle.
    if (state != BattlePlayerState::DEAD) {
        state = BattlePlayerState::IDLE;
    }
    // Called last, so the callback finds the hands hidden and the state settled.
    if (auto done = std::move(_onFinishPunching)) {
        done();
    }
}

plat::Routine PlayerSheriff::block(std::function<void()> finished) {
    // The block holds for its full time even without an arms object, since it is this state that
    // Punch looks at.
    state = BattlePlayerState::BLOCKING;
    plat::GameObject* arms = handsBlock.get();
    if (arms) {
        arms->setActive(true);
    }
    co_await plat::WaitForSeconds{data().blockDurationForSheriff};
    if (arms) {
        arms->setActive(false);
    }
    if (state != BattlePlayerState::DEAD) {
        state = BattlePlayerState::IDLE;
    }
    if (finished) {
        finished();
    }
}

} // namespace game
