#pragma once

#include "locations/kit/ClipReactions.h"
#include "locations/part3/battle/BattlePlayer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"

namespace game {

// Waldo: swings at the sheriff on his own after a random pause, his blow sent by the "punch"
// event inside the swing; a right-hand punch hits his guard, a left-hand one his teeth.
class PlayerWaldo : public BattlePlayer {
public:
    static constexpr const char* IDLE = "waldo_battle_idle_2";
    static constexpr const char* GET_HIT_BLOCK = "waldo_battle_block_hit";
    static constexpr const char* GET_HIT_NO_BLOCK_TOOTH = "waldo_battle_hit";
    static constexpr const char* MAKE_HIT_1 = "waldo_battle_fight_right";
    static constexpr const char* MAKE_HIT_2 = "waldo_battle_fight_left";
    static constexpr const char* DEAD_ANIM = "waldo_battle_fail";
    static constexpr const char* PUNCH_EVENT = "punch";

    plat::Action<> OnDeadAnimFinished;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    bool isPunchReceived = false;

    void Init(IPunchable* punchable, const BattleData& data, std::shared_ptr<BattleRules> rules,
              BattleRules::Fighter who) override;
    void ResetState() override;
    void OnFail() override;
    void Punch(const PunchInfo* info) override;

    void StartPlaying();
    void StopPlaying();
    bool isSwinging() const;

private:
    plat::Routine actionLoop();
    void animationEnded(const std::string& name);

    ClipReactions _clips;
    plat::ListenerToken _eventToken = 0;
};

} // namespace game
