#pragma once

namespace plat {
class Component;
}

namespace game {

// A second hub of a kind that lives across scenes, made by a reloaded scene: it goes, and with it
// its object when that object is a root of its own, so nothing of the copy is left behind.
void destroyHubCopy(plat::Component& copy);

} // namespace game
