#pragma once

#include "data/LocName.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class MiniGameUI;

// Builds the hint, skip and restart strip of a puzzle under its parent, its buttons wired to the
// strip; the skip offer (a rewarded ad for one skip) rises above the skip button. Positions are
// local to the parent, in world units. The puzzle's controller then adds its handlers.
namespace MiniGameUIBuilder {

MiniGameUI& build(plat::Engine& e, plat::GameObject& parent, const std::string& miniGameName,
                  LocName locationName, glm::vec2 stripCentre = {0.0f, -2.3f});

} // namespace MiniGameUIBuilder

} // namespace game
