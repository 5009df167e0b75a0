#pragma once

#include "locations/part3/battle/BattlePlayer.h"
#include "locations/part3/battle/PunchInfo.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <glm/glm.hpp>

namespace game {

// The sheriff, seen from behind his fists: a punch flies from below with one fist or the other,
// a block raises both arms for a while.
class PlayerSheriff : public BattlePlayer {
public:
    plat::Handle<plat::GameObject> handsPunch_1; // right fist
    plat::Handle<plat::GameObject> handsPunch_2; // left fist
    plat::Handle<plat::GameObject> handsBlock;
    glm::vec2 handsPunchPosStart_1{0.0f};
    glm::vec2 handsPunchPosStart_2{0.0f};

    void Init(IPunchable* punchable, const BattleData& data, std::shared_ptr<BattleRules> rules,
              BattleRules::Fighter who) override;
    void ResetState() override;
    void OnFail() override;
    void Punch(const PunchInfo* info) override;

    void MakePunch(std::function<void()> finished);
    void BlockBlow(std::function<void()> finished);
    void HideHands();
    bool lastPunchWasRight() const { return _punchInfo.isHitWithRightHand; }

private:
    plat::Routine punch(std::function<void()> finished);
    plat::Routine block(std::function<void()> finished);
    void stopMoves();

    PunchInfo _punchInfo;
    std::function<void()> _onFinishPunching;
    glm::vec3 _rest_1{0.0f};
    glm::vec3 _rest_2{0.0f};
    plat::RoutineHandle _punching;
    plat::RoutineHandle _blocking;
};

} // namespace game
