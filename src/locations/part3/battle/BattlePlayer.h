#pragma once

#include "locations/part3/battle/BattleData.h"
#include "locations/part3/battle/BattlePlayerState.h"
#include "locations/part3/battle/BattleRules.h"
#include "locations/part3/battle/IPunchable.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace game {

class HP_Progress;

// One fighter: health on the fight's rules, a bar that shows it and the state of its moves.
// A blow costs less while blocking; the blow that takes the health to 0 loses the bout.
class BattlePlayer : public plat::Component, public IPunchable {
public:
    plat::Handle<HP_Progress> hpProgress;
    BattlePlayerState state = BattlePlayerState::IDLE;
    plat::Action<bool> OnGetPunch; // the blow was blocked
    plat::Action<> OnLostTheBattle;

    float HP() const;

    // The rules are the fight's, shared with the other fighter; `who` is this fighter in them.
    virtual void Init(IPunchable* punchable, const BattleData& data, std::shared_ptr<BattleRules> rules,
                      BattleRules::Fighter who);
    virtual void ResetState();
    virtual void OnFail();
    void Punch(const PunchInfo* info) override;

protected:
    // The blow on the rules, the bar and the callbacks; false when it landed on nobody.
    bool ApplyBlow();
    IPunchable* opponent() const;
    const BattleData& data() const { return _battleData; }
    BattleRules* rules() const { return _rules.get(); }

    plat::Handle<plat::Component> _punchable; // the opponent, a fighter of the same scene
    BattleData _battleData;

private:
    std::shared_ptr<BattleRules> _rules;
    BattleRules::Fighter _who = BattleRules::Fighter::Sheriff;
};

} // namespace game
