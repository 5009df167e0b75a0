#pragma once

#include "platform/render/Color.h"

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

// A root with a canvas of its own over every other one and a full-screen backdrop that takes every
// press, so nothing below can be touched while it shows.
class OverlayCanvas {
public:
    // The backdrop (its first child) is returned; the root is its parent.
    static plat::GameObject& build(plat::Engine& e, const char* rootName, const char* backdropName,
                                   int sortingOrder, plat::Color backdrop);
};

} // namespace game
