#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Handle.h"
#include "ui/locale/LocaleItemData.h"
#include "ui/menus/CarouselCell.h"

#include <optional>

namespace plat {
class Button;
class Image;
class Text;
} // namespace plat

namespace game {

// One language in the language carousel, under its own name. The cell at the centre stands out:
// a faint dark backing fading out within a fifth of the way to the ends, the name in its selected
// colour and large, and it alone takes a tap; the others are in their plain colour and smaller.
class LocaleCell : public CarouselCell<LocaleItemData> {
public:
    static constexpr float SELECTED_FONT_SIZE = 90.0f;
    static constexpr float DEFAULT_FONT_SIZE = 75.0f;

    plat::Handle<plat::Text> localeNameTxt;
    plat::Handle<plat::Image> bg;
    plat::Handle<plat::Button> button;
    plat::Color defColor = plat::Color::white();
    plat::Color selectedColor = plat::Color::white();
    std::optional<LocaleItemData> itemData;

    // Binds the button of this copy: the pool makes cells by copying a template.
    void Initialize() override;
    void Refresh(const LocaleItemData& data) override;
    void OnPositionUpdated(float position) override;
    void UpdateContent(const LocaleItemData& data) override;
    void Clicked();
};

} // namespace game
