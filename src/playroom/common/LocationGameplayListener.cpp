/*
 * Drops incoming scores and routes both score queries through NotImplemented, with ListenerName
 * supplying the class name for the log.
 */
#include "playroom/common/LocationGameplayListener.h"

#include "playroom/common/NotImplemented.h"

namespace game::PlayRoom {

void LocationGameplayListener::OnScoreReceived(int, MiniGameType) {}

int LocationGameplayListener::GetScore() {
    return NotImplemented(ListenerName(), "GetScore");
}

int LocationGameplayListener::GetHighScore() {
    return NotImplemented(ListenerName(), "GetHighScore");
}

} // namespace game::PlayRoom
