/*
 * Converts game types to names and back, with the switch as the single table for both directions.
 */
#include "playroom/common/MiniGameType.h"

namespace game::PlayRoom {

std::string_view MiniGameTypeName(MiniGameType type) {
    switch (type) {
    case MiniGameType::FloppyBall:
        return "FloppyBall";
    case MiniGameType::PlatformJump:
        return "PlatformJump";
    case MiniGameType::RadadRunner:
        return "RadadRunner";
    case MiniGameType::Ducks:
        return "Ducks";
    case MiniGameType::Battle:
        return "Battle";
    case MiniGameType::Tetris:
        return "Tetris";
    }
    return "";
}

std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name) {
    // Tries the values 0 to 5, so it relies on them having no gaps and on Tetris being last.
    // "Ducks" matches at i = 3; "ducks" matches none, as case counts.
    for (int i = static_cast<int>(MiniGameType::FloppyBall); i <= static_cast<int>(MiniGameType::Tetris); ++i) {
        const auto type = static_cast<MiniGameType>(i);
        if (MiniGameTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace game::PlayRoom
