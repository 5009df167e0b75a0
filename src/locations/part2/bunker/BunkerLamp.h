#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>

namespace plat {
class SpriteRenderer;
}

namespace game {

// One lamp of the key panel: lit or dark, with a shine while lit.
class BunkerLamp : public plat::Component {
public:
    std::optional<plat::Sprite> on;
    std::optional<plat::Sprite> off;
    plat::Handle<plat::GameObject> shine;

    bool isOn() const { return isOn_; }

    void init();
    void turnOn(bool isOn);

private:
    plat::Handle<plat::SpriteRenderer> sr_;
    bool isOn_ = false;
};

} // namespace game
