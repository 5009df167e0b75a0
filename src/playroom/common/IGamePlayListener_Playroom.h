#pragma once

#include "playroom/common/IGameplayListener.h"

#include <functional>

namespace plat {
class GameObject;
}

namespace game::PlayRoom {

// The play-room TV as a host.
class IGamePlayListener_Playroom : public virtual IGameplayListener {
public:
    // The game's own score screen replaces the TV's; updateScoreAction runs after every in-game
    // score refresh until the TV is turned off.
    virtual void OverrideGameScoreScreen(plat::GameObject& newScoreScreen,
                                         std::function<void()> updateScoreAction) = 0;
    // Fired at most once per run, when the stored best score (not 0 at the run's start) is beaten.
    virtual void OnHighScoreChangedAddListener(std::function<void()> callback) = 0;
};

} // namespace game::PlayRoom
