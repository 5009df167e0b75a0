/*
 * Builds the part chooser's screen as objects under the canvas and returns the menu component that
 * runs it. Small helpers make the pictures, labels and buttons, and build strings them together:
 * it adds the menu component first, then creates the controls, routes their clicks to the menu's
 * handlers and fills in the handles and part data the menu works from. The carousel is given its
 * drag controller, cell template and row of dots along the way. consoleStar later finds the star
 * again by the name build gave it.
 */
#include "ui/menus/PackageMenuBuilder.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/menus/CaptionButton.h"
#include "ui/menus/DotCarouselProgressPacksMenu.h"
#include "ui/menus/PackageCarouselView.h"
#include "ui/menus/PackageMenu.h"
#include "ui/menus/PlayroomButton.h"
#include "ui/menus/XmasMapButton.h"

namespace game {

namespace {

constexpr const char* kTable = "PartTexts";
constexpr const char* kConsoleStar = "ConsoleStar";
constexpr plat::Color kBackColor{0.13f, 0.16f, 0.24f, 1.0f};
constexpr plat::Color kCellColor{0.96f, 0.91f, 0.80f, 1.0f};
constexpr plat::Color kInkColor{0.16f, 0.11f, 0.07f, 1.0f};

// Both anchors sit on one point, so the size delta is the full size and the position is an offset
// from that point, by default the parent's centre.
plat::RectTransform& place(plat::GameObject& go, glm::vec2 size, glm::vec2 pos,
                           glm::vec2 anchor = {0.5f, 0.5f}) {
    auto& rt = plat::RectTransform::of(go);
    rt.setAnchors(anchor, anchor);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
}

plat::Image& picture(plat::Engine& e, plat::GameObject& parent, const char* name, const char* emoji,
                     glm::vec2 size, glm::vec2 pos) {
    auto& go = e.createObject(name, &parent);
    auto& image = go.addComponent<plat::Image>();
    image.setPicture(emoji);
    // Pictures and labels let touches through, so a tap on a card's icon or words still reaches
    // the card's own button.
    image.setRaycastTarget(false);
    place(go, size, pos);
    return image;
}

plat::Text& label(plat::Engine& e, plat::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 pos,
                  float maxSize) {
    auto& go = e.createObject(name, &parent);
    auto& text = go.addComponent<plat::Text>();
    text.setColor(kInkColor);
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    text.setBestFit(true, 18.0f, maxSize);
    text.setRaycastTarget(false);
    place(go, size, pos);
    return text;
}

plat::Button& button(plat::Engine& e, plat::GameObject& parent, const char* name, const char* caption,
                     glm::vec2 anchor, glm::vec2 pos) {
    return CaptionButton::buildAt(e, parent, name, caption, {240.0f, 100.0f}, anchor, pos);
}

PackagesDataStorage pack(const char* opened, MapType map, const std::string& key) {
    // Filled by position, so the order must follow the struct. The key "part_1" gives the text
    // keys "part_1_name" and "part_1_description" in the PartTexts table.
    return {opened, "\U0001F512", map, {kTable, key + "_name"}, {kTable, key + "_description"}}; // a lock
}

// The template every cell is copied from: a card with the part's picture, name, description and
// play mark; inactive, as the pool copies it.
PackageCell& cellTemplate(plat::Engine& e, plat::GameObject& carousel) {
    auto& go = e.createObject("PackageCell", &carousel);
    place(go, {PackageMenuBuilder::kCellWidth, PackageMenuBuilder::kCellHeight}, {0.0f, 0.0f});
    go.addComponent<plat::Image>().setColor(kCellColor);
    auto& b = go.addComponent<plat::Button>();
    // A closed part's card stays opaque, so its words still read.
    b.setColors(plat::Color::white(), {0.85f, 0.85f, 0.85f, 1.0f}, {0.72f, 0.72f, 0.72f, 1.0f});
    auto& cell = go.addComponent<PackageCell>();
    cell.button = &b;
    // Offsets are from the centre of the 600 high card, whose edges lie at 300 and -300. The icon
    // spans 240 down to -20, the name -35 to -125 and the info -130 to -250, so a taller box in
    // one row needs the others moved.
    cell.icon = &picture(e, go, "Icon", "", {260.0f, 260.0f}, {0.0f, 110.0f});
    cell.nameTitle = &label(e, go, "Name", {470.0f, 90.0f}, {0.0f, -80.0f}, 46.0f);
    cell.infoText = &label(e, go, "Info", {470.0f, 120.0f}, {0.0f, -190.0f}, 32.0f);
    cell.playIcon =
        &picture(e, go, "PlayIcon", "\u25B6\uFE0F", {80.0f, 80.0f}, {200.0f, 240.0f}).gameObject();
    go.setActive(false);
    return cell;
}

} // namespace

PackageMenu& PackageMenuBuilder::build(plat::Engine& e, plat::GameObject& canvas) {
    auto& go = e.createObject("PackageMenu", &canvas);
    auto& rt = plat::RectTransform::of(go);
    // Anchors on opposite corners with a zero size delta stretch the menu over the whole canvas.
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
    auto& back = go.addComponent<plat::Image>();
    back.setColor(kBackColor);
    back.setRaycastTarget(false);
    auto& menu = go.addComponent<PackageMenu>();
    plat::Handle<PackageMenu> ref(&menu);
    // Turns a menu method into a click listener. The closure holds a handle rather than a
    // reference, so a click that comes after the menu is gone finds null and does nothing.
    auto call = [ref](void (PackageMenu::*op)()) {
        return [ref, op] {
            if (PackageMenu* m = ref.get()) {
                (m->*op)();
            }
        };
    };

    // Parts 1 and 2 share one map type, so the map type alone does not tell their entries apart.
    menu.part1PackData = pack("\U0001F920", MapType::MapDefault, "part_1");       // the sheriff
    menu.part2PackData = pack("\U0001F575\uFE0F", MapType::MapDefault, "part_2"); // the detective
    menu.part_3_PackData = pack("\U0001F52C", MapType::MapPart_3, "part_3");      // the laboratory
    menu.part_4_LirriData = pack("\u23F3", MapType::NextPartComing, "part_4");    // still to come

    // The sheriff's star; every seventh tap shows the developer console.
    auto& star = picture(e, go, kConsoleStar, "\u2B50", {110.0f, 110.0f}, {0.0f, 460.0f});
    // picture() switched touches off; the star has to take taps itself.
    star.setRaycastTarget(true);
    star.gameObject().addComponent<plat::Button>().onClick.add(call(&PackageMenu::OnGameConsoleClicked));

    auto& carouselGo = e.createObject("Carousel", &go);
    // With cells 520 wide and 140 apart, the centred card reaches 260 to each side and its
    // neighbour starts at 400. The half width of 500 therefore leaves 100 of each neighbour inside
    // the carousel's box.
    place(carouselGo, {kCarouselWidth, kCellHeight + 80.0f}, {0.0f, 20.0f});
    carouselGo.addComponent<plat::Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f}); // catches drags between cards
    auto& scroller = carouselGo.addComponent<plat::DragScroll>();
    scroller.setInertia(false);
    scroller.setSnapEnabled(false); // the carousel snaps itself
    // One item's pitch, 520 + 140 = 660 pixels. It must stay in step with the cell size and
    // spacing given to the carousel below, or cards would drift from the finger.
    scroller.setPixelsPerItem(kCellWidth + kCellSpacing);
    auto& carousel = carouselGo.addComponent<PackageCarouselView>();
    carousel._scroller = &scroller;
    carousel._cellSize = {kCellWidth, kCellHeight};
    carousel._cellSpacing = kCellSpacing;
    carousel._snapAnimationDuration = 0.25f;
    carousel.cellPrefab = &cellTemplate(e, carouselGo);
    menu.carouselView = &carousel;

    auto& dotsGo = e.createObject("Dots", &go);
    place(dotsGo, {400.0f, 40.0f}, {0.0f, -380.0f});
    auto& dots = dotsGo.addComponent<DotCarouselProgressPacksMenu>();
    dots.activeSprite = "\U0001F7E1"; // a yellow circle
    dots.passiveSprite = "\u26AA";    // a white circle
    carousel._progressView = &dots;

    // Corner buttons are placed from their own corner by their centre: 170 in and 80 down leaves a
    // 240 by 100 button margins of 50 and 30. Settings sits 260 from market, which leaves a gap of
    // 20.
    auto& xmas = button(e, go, "XmasMapButton", "New Year", {0.0f, 1.0f}, {170.0f, -80.0f});
    xmas.onClick.add(call(&PackageMenu::OnXmasClicked));
    auto& xmasTimer = xmas.gameObject().addComponent<XmasMapButton>();
    auto& clock = picture(e, xmas.gameObject(), "Arrow", "\U0001F552", {56.0f, 56.0f}, {0.0f, -90.0f});
    xmasTimer.arrow = &clock.gameObject();
    menu.xmasButton = &xmas.gameObject();

    auto& playroom = button(e, go, "PlayroomButton", "Play room", {0.0f, 0.0f}, {170.0f, 80.0f});
    playroom.onClick.add(call(&PackageMenu::OnPlayroomButtonClicked));
    auto& badgeRef = playroom.gameObject().addComponent<PlayroomButton>();
    plat::Handle<PlayroomButton> badgeHandle(&badgeRef);
    // A second listener beside the menu's own: this one records the badge as seen and hides it.
    playroom.onClick.add([badgeHandle] {
        if (badgeHandle) {
            badgeHandle->OnPlayroomButtonClicked();
        }
    });
    badgeRef._newGameUnlockedImage =
        &picture(e, playroom.gameObject(), "NewGameBadge", "\u2757", {48.0f, 48.0f}, {105.0f, 40.0f});
    menu.playroomButton = &playroom;

    auto& promo = button(e, go, "PromoButton", "Next part", {1.0f, 0.0f}, {-170.0f, 80.0f});
    promo.onClick.add(call(&PackageMenu::OnLirriButtonClicked));
    menu.lirriPromoButton = &promo.gameObject();

    auto& market = button(e, go, "MarketButton", "Market", {1.0f, 1.0f}, {-170.0f, -80.0f});
    market.onClick.add(call(&PackageMenu::OnMarketClicked));
    menu.marketButton = &market;
    auto& settings = button(e, go, "SettingsButton", "Settings", {1.0f, 1.0f}, {-430.0f, -80.0f});
    settings.onClick.add(call(&PackageMenu::OnSettingClicked));
    menu.settingsButton = &settings;
    return menu;
}

// Depends on the star being a child of the menu under the name kConsoleStar. A missing star, or
// one without a button, throws instead of returning null, so callers can add listeners straight
// away.
plat::Button& PackageMenuBuilder::consoleStar(PackageMenu& menu) {
    plat::Transform* star = menu.transform().find(kConsoleStar);
    plat::Button* button = star ? star->gameObject().getComponent<plat::Button>() : nullptr;
    if (!button) {
        throw std::logic_error("the part chooser has no console star");
    }
    return *button;
}

} // namespace game
