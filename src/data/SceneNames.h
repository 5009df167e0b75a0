#pragma once

namespace game {

// The scenes the game loads by name.
struct SceneNames {
    static constexpr const char* START = "StartScene";
    static constexpr const char* MAIN = "MainScene";
    static constexpr const char* CUT = "CutScene";
    static constexpr const char* PLAY_ROOM = "PlayRoomScene";
};

} // namespace game
