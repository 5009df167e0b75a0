#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "playroom/common/LocationGameplayListener.h"

namespace game {

class BattleGame;
class INarrativeCloud;
class ItemDefClick;

// Tolvan in chains, with Waldo in the way: once everything is found Waldo speaks and the fist
// fight starts in his place; after the win the sheriff speaks, a click frees Tolvan, and the
// battle ends once his release is over.
class LastItem_Battle : public ItemLastElementToFind, public PlayRoom::LocationGameplayListener {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICK_HELP = "help";
    static constexpr const char* RELEASE = "rid_of";
    static constexpr const char* AFTER_RELEASE = "idle2";

    plat::Handle<ItemDefClick> tolvanClick;
    plat::Handle<plat::GameObject> waldoAnim;
    plat::Handle<BattleGame> battleGame;
    plat::Handle<INarrativeCloud> waldoCloud;
    plat::Handle<plat::SkeletonAnimation> tolvanAnim;
    bool isClueActivated = false;
    bool isTolvanReleased = false;

    bool isFightOver() const { return _fightOver; }
    bool isCompleted() const { return _completed; }

    void Initialize(Location* loc) override;
    void activate() override;
    // Bound to Tolvan's click item.
    void OnTolvanClicked();

    void OnGameFinished() override;
    virtual void OnGameStarted() {}
    virtual void OnShouldSaveData() {}

protected:
    std::string ListenerName() const override { return "LastItem_Battle"; }

private:
    plat::Routine afterTheFight();
    void startFight();

    ClipReactions _clips;
    bool _activated = false;
    bool _fightOver = false;
    bool _completed = false;
};

} // namespace game
