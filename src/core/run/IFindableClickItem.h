#pragma once

namespace plat {
class Renderer;
class SpriteRenderer;
} // namespace plat

namespace game {

// The click item of a findable as its found effect shows it: the sprite that glows, brought to the
// front of the scene.
class IFindableClickItem {
public:
    virtual ~IFindableClickItem() = default;
    virtual plat::SpriteRenderer* sr() const = 0;
    virtual void bringToFront(plat::Renderer* renderer) = 0;
};

} // namespace game
