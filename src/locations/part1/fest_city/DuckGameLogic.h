#pragma once

namespace game {

// The rules of the duck-shooting stall: three ducks to hit in a row with three shots; a miss
// reloads the gun and the run starts again at three, and no shot is taken while the reload runs.
// It counts the ducks still to hit (the loaded shots) and the ducks in a show cycle; which duck
// comes up is the stall's choice.
class DuckGameLogic {
public:
    static constexpr int DUCK_TO_SHOOT = 3;

    enum class State { idle = 0, playing = 1, won = 2 };
    enum class Shot { refused, hit, won, missed };

    State state() const { return state_; }
    int ducksCounter() const { return ducksCounter_; }
    int ducksVisible() const { return ducksVisible_; }
    bool isReloading() const { return isReloading_; }

    // A new run with three ducks up; false (nothing changes) once the stall is won.
    bool start();
    // The panel goes down; the ducks are put away. A won stall stays won.
    void stop();
    // A release over a duck that is up (duckUp) or over anything else.
    Shot shoot(bool duckUp);
    // The reload is over: shots count again.
    void reloaded();
    // A duck has left play (hidden, or hit): false when no run is on.
    bool duckHid();
    // More ducks should come up: fewer are in a show cycle than there are ducks to hit.
    bool wantsDuck() const { return state_ == State::playing && ducksVisible_ < ducksCounter_; }
    void duckRaised() { ++ducksVisible_; }
    // After a miss with no duck in play, one comes up at once: true when it should.
    bool raiseFirstAfterMiss();

private:
    State state_ = State::idle;
    int ducksCounter_ = 0;
    int ducksVisible_ = 0;
    bool isReloading_ = false;
};

} // namespace game
