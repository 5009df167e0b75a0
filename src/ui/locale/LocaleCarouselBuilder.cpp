/*
 * Assembles the language carousel in code: a transparent panel that takes drags, a vertical
 * scroller on it, the carousel view and one hidden cell that serves as the view's template. build
 * creates the objects and hands the view its scroller, sizes and template; languages and click
 * actions are not set here. Cell height and spacing feed both the scroller and the view, so the
 * two agree on the length of one step.
 */
#include "ui/locale/LocaleCarouselBuilder.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragScroll.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/locale/LocaleCarouselView.h"
#include "ui/locale/LocaleCell.h"

namespace game {

namespace {

constexpr plat::Color kDefaultInk{0.78f, 0.78f, 0.74f, 1.0f};
constexpr plat::Color kSelectedInk{1.0f, 0.86f, 0.35f, 1.0f};

// Anchors on the parent's corners with no extra size make the object fill its parent and follow
// its size.
void stretch(plat::GameObject& go) {
    auto& rt = plat::RectTransform::of(go);
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
}

LocaleCell& cellTemplate(plat::Engine& e, plat::GameObject& carousel, float width) {
    auto& go = e.createObject("LocaleCell", &carousel);
    plat::RectTransform::of(go).setSizeDelta({width, LocaleCarouselBuilder::kCellHeight});
    auto& bg = go.addComponent<plat::Image>();
    // Starts clear; LocaleCell::OnPositionUpdated sets the alpha later.
    bg.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    bg.setCornerRadius(LocaleCarouselBuilder::kCellHeight * 0.2f);
    auto& button = go.addComponent<plat::Button>();
    button.setTargetGraphic(&bg);
    auto& nameGo = e.createObject("LocaleName", &go);
    stretch(nameGo);
    auto& name = nameGo.addComponent<plat::Text>();
    name.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    // Otherwise the label, lying over the button's image, could take the tap meant for the button.
    name.setRaycastTarget(false);
    auto& cell = go.addComponent<LocaleCell>();
    cell.localeNameTxt = &name;
    cell.bg = &bg;
    cell.button = &button;
    cell.defColor = kDefaultInk;
    cell.selectedColor = kSelectedInk;
    // Only copies are meant to be seen, so the template itself stays inactive.
    go.setActive(false);
    return cell;
}

} // namespace

LocaleCarouselView& LocaleCarouselBuilder::build(plat::Engine& e, plat::GameObject& parent, glm::vec2 size) {
    auto& go = e.createObject("LocaleCarousel", &parent);
    // A carousel lays its cells out over twice its own size: its rect is the middle half.
    plat::RectTransform::of(go).setSizeDelta({size.x, size.y * 0.5f});
    go.addComponent<plat::Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f}); // catches drags between names
    auto& scroller = go.addComponent<plat::DragScroll>();
    scroller.setDirection(plat::DragScroll::Direction::Vertical);
    scroller.setInertia(false);
    scroller.setSnapEnabled(false); // the carousel snaps itself
    // 200 for the cell plus 10 for the gap: a drag of 210 moves the row by one language.
    scroller.setPixelsPerItem(kCellHeight + kCellSpacing);
    auto& carousel = go.addComponent<LocaleCarouselView>();
    carousel._scroller = &scroller;
    carousel._cellSize = {size.x, kCellHeight};
    carousel._cellSpacing = kCellSpacing;
    carousel.cellPrefab = &cellTemplate(e, go, size.x);
    return carousel;
}

} // namespace game
