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

} // namespace game::PlayRoom
