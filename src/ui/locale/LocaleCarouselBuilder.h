#pragma once

#include <glm/glm.hpp>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocaleCarouselView;

// A column of languages as a carousel, one at the centre, in a box of size over parent: the
// language dialog's other way of listing them. It is handed its languages and their click actions
// by whoever shows it; the name in the middle is the one a tap takes, the others are scrolled to.
class LocaleCarouselBuilder {
public:
    static constexpr float kCellHeight = 200.0f; // a line of the centred name's size
    static constexpr float kCellSpacing = 10.0f;

    static LocaleCarouselView& build(plat::Engine& e, plat::GameObject& parent, glm::vec2 size);
};

} // namespace game
