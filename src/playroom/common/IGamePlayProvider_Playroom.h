#pragma once

#include "data/Sound.h"
#include "playroom/common/IGameplayProvider.h"

#include <string>

namespace game::PlayRoom {

// A cartridge game of the play room.
// Derived virtually, so that a game may carry both interfaces (a location form and a play-room
// form of one game).
class IGamePlayProvider_Playroom : public virtual IGameplayProvider {
public:
    // Ends a run that is going and hides the game (the TV is turned off).
    virtual void CloseGame() = 0;
    virtual std::string GetGameNameForUI() = 0;
    // Looped by the TV during a run; no clip means no music.
    virtual SoundCommon GetBackgroundMusic() = 0;
    // Least seconds between two interstitials after finished runs; -1: after every run.
    virtual int GetDurationInSecondsBetweenAd() = 0;
};

} // namespace game::PlayRoom
