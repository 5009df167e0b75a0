/*
 * Takes a blow on one fighter and passes the result on. The health lives in the shared rules; this
 * class sends them its blocking state, then updates the bar and tells the listeners.
 */
#include "locations/part3/battle/BattlePlayer.h"

#include "locations/part3/battle/HP_Progress.h"

namespace game {

float BattlePlayer::HP() const {
    // Before Init there are no rules, and the health counts as full.
    return _rules ? _rules->hp(_who) : 1.0f;
}

void BattlePlayer::Init(IPunchable* punchable, const BattleData& data, std::shared_ptr<BattleRules> rules,
                        BattleRules::Fighter who) {
    // The handle holds a Component, so the interface is cast across here and cast back in
    // opponent().
    _punchable = dynamic_cast<plat::Component*>(punchable);
    _battleData = data;
    _rules = std::move(rules);
    _who = who;
}

IPunchable* BattlePlayer::opponent() const {
    return dynamic_cast<IPunchable*>(_punchable.get());
}

void BattlePlayer::ResetState() {
    state = BattlePlayerState::IDLE;
    if (HP_Progress* bar = hpProgress.get()) {
        bar->SetProgress(1.0f);
    }
}

void BattlePlayer::OnFail() {
    state = BattlePlayerState::DEAD;
}

void BattlePlayer::Punch(const PunchInfo*) {
    ApplyBlow();
}

bool BattlePlayer::ApplyBlow() {
    BattleRules* r = _rules.get();
    const auto blow = r ? r->land(_who, state == BattlePlayerState::BLOCKING) : std::nullopt;
    if (!blow) {
        return false; // no bout runs: a late fist or swing lands on nobody
    }
    if (HP_Progress* bar = hpProgress.get()) {
        bar->SetProgress(blow->hp);
    }
    OnGetPunch.invoke(blow->blocked);
    // Listeners hear of the loss before the state becomes DEAD.
    if (blow->lost) {
        OnLostTheBattle.invoke();
        OnFail();
    }
    return true;
}

} // namespace game
