#pragma once

namespace plat {
class Button;
class Engine;
class GameObject;
} // namespace plat

namespace game {

class PackageMenu;

// The part chooser's screen under the canvas: the carousel of parts with its dots and the
// chooser's buttons, each wired to its handler.
class PackageMenuBuilder {
public:
    static constexpr float kCarouselWidth = 1000.0f;
    static constexpr float kCellWidth = 520.0f;
    static constexpr float kCellHeight = 600.0f;
    static constexpr float kCellSpacing = 140.0f;

    static PackageMenu& build(plat::Engine& e, plat::GameObject& canvas);
    // The sheriff's star over the carousel, the chooser's only hidden button: the developer tools
    // listen to it too.
    static plat::Button& consoleStar(PackageMenu& menu);
};

} // namespace game
