#pragma once

namespace game::PlayRoom {

// Where the play-room TV stands. Off, Asking and Starting are not "playing": the room's back
// button then leaves the room.
enum class TvState {
    Off,      // waiting screen, no cartridge prepared
    Asking,   // a cartridge went in; the leaderboard's best is asked for
    Starting, // the ready screen blinks and the camera zooms in
    Ready,    // the start screen with the play button
    Running,  // a run is going
    Ad,       // the run ended and an interstitial is showing
    GameOver, // the game-over screen with restart and the leaderboard icon
};

} // namespace game::PlayRoom
