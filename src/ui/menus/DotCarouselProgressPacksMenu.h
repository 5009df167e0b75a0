#pragma once

#include "platform/scene/Handle.h"
#include "ui/menus/CarouselProgressView.h"

#include <string>
#include <vector>

namespace game {

class DotCarouselPackMenu;

// The row of dots under the part carousel. Built once, on the first set-up: the number of parts
// never changes while the game runs.
class DotCarouselProgressPacksMenu : public CarouselProgressView {
public:
    bool isSetUp = false;
    bool clickable = false;
    float dotSize = 36.0f;
    float spacing = 18.0f;
    std::string activeSprite;
    std::string passiveSprite;

    void Setup(int elementCount) override;
    void SetActiveIndex(int index) override;
    bool isClickable() const override { return clickable; }
    int activeIndex() const { return active_; }
    DotCarouselPackMenu* dot(int index) const;
    int count() const { return static_cast<int>(dots_.size()); }

private:
    std::vector<plat::Handle<DotCarouselPackMenu>> dots_;
    int active_ = -1;
};

} // namespace game
