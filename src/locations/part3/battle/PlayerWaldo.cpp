/*
 * Fights through skeleton clips. actionLoop starts a swing after a random pause, an event inside
 * the clip lands the blow, and the end of the clip brings him back to idle. Punch answers the
 * sheriff's blows with a reaction clip on the same track. The shared state ties these together:
 * the loop swings only from IDLE and ends on DEAD. Init must run before StartPlaying, as the loop
 * takes its pauses from the battle data.
 */
#include "locations/part3/battle/PlayerWaldo.h"

#include "core/sound/SoundManager.h"
#include "locations/part3/battle/PunchInfo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"

namespace game {

void PlayerWaldo::Init(IPunchable* punchable, const BattleData& data, std::shared_ptr<BattleRules> rules,
                       BattleRules::Fighter who) {
    BattlePlayer::Init(punchable, data, std::move(rules), who);
    if (!skAnim) {
        skAnim = gameObject().getComponent<plat::SkeletonAnimation>();
    }
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    plat::Handle<PlayerWaldo> self(this);
    _clips.onEvery(*sk, [self](const plat::TrackEntry& e) {
        if (self) {
            self->animationEnded(e.animationName());
        }
    });
    // The token keeps a repeated Init from subscribing twice, which would land each swing's blow
    // two times.
    if (_eventToken == 0) {
        _eventToken = sk->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent& ev) {
            PlayerWaldo* waldo = self.get();
            if (!waldo || ev.name != PUNCH_EVENT || waldo->state == BattlePlayerState::DEAD) {
                return;
            }
            // A swing may still be playing when the bout stops; its blow then does not count.
            BattleRules* r = waldo->rules();
            if (!r || !r->isRunning()) {
                return;
            }
            SoundManager::PlaySound(waldo->data().punchClip, 1.0f);
            if (IPunchable* sheriff = waldo->opponent()) {
                sheriff->Punch(nullptr);
            }
        });
    }
    sk->setAnimation(0, IDLE, true);
    ResetState();
}

void PlayerWaldo::ResetState() {
    BattlePlayer::ResetState();
    isPunchReceived = false;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

void PlayerWaldo::OnFail() {
    BattlePlayer::OnFail();
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        // Played once, not looped: its end is what raises OnDeadAnimFinished.
        sk->setAnimation(0, DEAD_ANIM, false);
    }
    SoundManager::PlaySound(data().waldoGetHit, 1.0f);
}

void PlayerWaldo::Punch(const PunchInfo* info) {
    // He blocks the right fist and is hit by the left; a blow without info counts as a left one.
    const bool right = info && info->isHitWithRightHand;
    const BattlePlayerState before = state;
    // The stance is set first so that ApplyBlow works with it, and is put back if the blow is
    // refused.
    state = right ? BattlePlayerState::BLOCKING : BattlePlayerState::GET_HIT;
    if (!ApplyBlow()) {
        state = before;
        return;
    }
    isPunchReceived = true;
    // A fatal blow gets no reaction clip, which would replace the death clip.
    if (state != BattlePlayerState::DEAD) {
        // The reaction replaces a swing under way: its blow never comes.
        if (plat::SkeletonAnimation* sk = skAnim.get()) {
            sk->setAnimation(0, right ? GET_HIT_BLOCK : GET_HIT_NO_BLOCK_TOOTH, false);
        }
        SoundManager::PlaySound(right ? data().waldoBlock : data().waldoGetHit, 1.0f);
    }
    isPunchReceived = false;
}

void PlayerWaldo::StartPlaying() {
    isPunchReceived = false;
    // An earlier loop ends first, or two would be swinging side by side.
    stopAllRoutines();
    startRoutine(actionLoop());
}

void PlayerWaldo::StopPlaying() {
    stopAllRoutines();
}

bool PlayerWaldo::isSwinging() const {
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return false;
    }
    // The clip name is asked because the state stays IDLE during a swing.
    const std::string clip = sk->currentAnimationName();
    return clip == MAKE_HIT_1 || clip == MAKE_HIT_2;
}

void PlayerWaldo::animationEnded(const std::string& name) {
    // This has to precede the test below, which returns for a dead fighter and would swallow the
    // signal.
    if (name == DEAD_ANIM) {
        OnDeadAnimFinished.invoke();
        return;
    }
    // The looping idle clip needs no restart when a round of it ends.
    if (name == IDLE || state == BattlePlayerState::DEAD) {
        return;
    }
    // This ends the BLOCKING or GET_HIT of a reaction and lets actionLoop swing again.
    state = BattlePlayerState::IDLE;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

plat::Routine PlayerWaldo::actionLoop() {
    plat::Random& random = engine().random();
    while (true) {
        const float pause = random.range(data().minTimeForAction, data().maxTimeForAction);
        const double from = engine().time().time();
        // The pause keeps running during a reaction: with a pause of 1.5 s and a reaction ending
        // at 2 s, he swings at 2 s. Death ends the wait at once.
        co_await plat::WaitUntil{[this, from, pause] {
            return (engine().time().time() - from >= pause && state == BattlePlayerState::IDLE) ||
                   state == BattlePlayerState::DEAD;
        }};
        if (state == BattlePlayerState::DEAD) {
            co_return;
        }
        const char* swing = random.value() > 0.5f ? MAKE_HIT_1 : MAKE_HIT_2;
        if (plat::SkeletonAnimation* sk = skAnim.get()) {
            sk->setAnimation(0, swing, false); // he stays IDLE: the next pause runs meanwhile
        }
    }
}

} // namespace game
