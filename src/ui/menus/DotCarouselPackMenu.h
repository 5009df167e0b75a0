#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class Image;
}

namespace game {

// One dot under the part carousel: its own picture and a larger size while its part is centred.
class DotCarouselPackMenu : public plat::Component {
public:
    std::string activeSprite;
    std::string passiveSprite;
    plat::Color activeColor = plat::Color::white();
    plat::Color inactiveColor{1.0f, 1.0f, 1.0f, 0.6f};

    bool isActive() const { return isActive_; }

    void onStarted() override;
    void SetActive(bool isActive);

private:
    plat::Handle<plat::Image> image_;
    bool isActive_ = false;
};

} // namespace game
