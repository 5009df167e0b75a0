#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class Image;
class RectTransform;
class Text;
} // namespace plat

namespace game {

// The rising, fading "no connection" message of the main scene.
class NoConnectionScreen : public plat::Component {
public:
    plat::Handle<plat::Text> text;
    plat::Handle<plat::RectTransform> textPanel;
    float originYPos = 0.0f;
    plat::Color textOriginColor;
    plat::Color panelOriginColor;
    plat::Handle<plat::Image> panelImage;
    bool isInit = false;

    void ShowMessage();
    int shownCount() const { return shownCount_; }

private:
    void Init();
    int shownCount_ = 0;
};

} // namespace game
