/*
 * Builds each map in code as a tree of scene objects and registers the builders as prefabs.
 * buildMapAsset picks the map and icon classes for a type, and buildMap does the shared work: it
 * takes the location range from layoutOf and the positions from MapLayout, then creates the map
 * root, the path and the icons. The extras of single maps, such as the boards or the marks on
 * icons, come afterwards, because they need the finished root or icons as parents. The parts are
 * handed to fields of the map and icon components, which work on them later.
 */
#include "ui/map/MapAssets.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/assets/AssetStore.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/map/MapCodeItems.h"
#include "ui/map/MapDefault.h"
#include "ui/map/MapIconCI.h"
#include "ui/map/MapIconComingSoon.h"
#include "ui/map/MapIconXmas.h"
#include "ui/map/MapLayout.h"
#include "ui/map/MapPart_3.h"
#include "ui/map/MapPrequel.h"
#include "ui/map/MapXmas.h"
#include "ui/narrative/CharacterNarrative.h"

#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr float kMapHeight = 1080.0f;
constexpr float kPathDotSize = 16.0f;
// Measured from centre to centre, so dots 16 across leave gaps of 28.
constexpr float kPathDotStep = 44.0f;
constexpr plat::Color kPathColor{0.96f, 0.9f, 0.7f, 0.85f};
constexpr glm::vec2 kIconSize{260.0f, 200.0f};
constexpr glm::vec2 kTitleSize{300.0f, 56.0f};

// What each location's icon shows of it.
const char* locationPicture(LocName loc) {
    switch (loc) {
    case LocName::PoliceRoom:
        return "\U0001F46E"; // police officer
    case LocName::Backyard:
    case LocName::CI_Backyard:
        return "\U0001F3E1"; // house with garden
    case LocName::LivingRoom:
    case LocName::NY_Livingroom:
        return "\U0001F6CB\uFE0F"; // couch
    case LocName::BedRoom:
    case LocName::Preq_BedRoom:
        return "\U0001F6CF\uFE0F"; // bed
    case LocName::School:
    case LocName::CI_School:
        return "\U0001F3EB"; // school
    case LocName::Forest:
    case LocName::CI_Forest:
        return "\U0001F332"; // evergreen tree
    case LocName::ForestEdge:
        return "\U0001F333"; // deciduous tree
    case LocName::Arcade:
    case LocName::Preq_Arcade:
        return "\U0001F579\uFE0F"; // joystick
    case LocName::FestCity:
    case LocName::CI_Festival:
        return "\U0001F3A1"; // ferris wheel
    case LocName::OldManYard:
        return "\U0001F474"; // old man
    case LocName::Garage:
    case LocName::CI_Garage:
        return "\U0001F527"; // wrench
    case LocName::Interrogation:
        return "\U0001F526"; // flashlight
    case LocName::PowerPlant:
        return "\u26A1"; // high voltage
    case LocName::Library:
    case LocName::Preq_Library:
        return "\U0001F4DA"; // books
    case LocName::VelmiraHouse:
        return "\U0001F3DA\uFE0F"; // derelict house
    case LocName::MentalHospital:
        return "\U0001F3E5"; // hospital
    case LocName::FBIStorage:
        return "\U0001F5C4\uFE0F"; // file cabinet
    case LocName::Laboratory:
    case LocName::Preq_Laboratory:
        return "\U0001F9EA"; // test tube
    case LocName::Bunker:
    case LocName::Preq_Bunker:
        return "\U0001F6AA"; // door
    case LocName::StoneHouse:
        return "\U0001F3E0"; // house
    case LocName::Radad:
        return "\U0001F3DC\uFE0F"; // desert
    case LocName::Cellar:
        return "\U0001F56F\uFE0F"; // candle
    case LocName::Mercado:
        return "\U0001F6D2"; // shopping cart
    case LocName::ClockTower:
        return "\U0001F570\uFE0F"; // mantelpiece clock
    case LocName::Dungeon:
        return "\u26D3\uFE0F"; // chains
    case LocName::DeathSquare:
        return "\U0001F480"; // skull
    case LocName::SecretStairs:
        return "\U0001FA9C"; // ladder
    case LocName::Battle:
        return "\u2694\uFE0F"; // crossed swords
    case LocName::Tunnel:
        return "\U0001F687"; // metro
    case LocName::GoingHome:
        return "\U0001F697"; // car
    case LocName::Reunion:
        return "\U0001F917"; // hugging face
    case LocName::NY_Kitchen:
        return "\U0001F36A"; // cookie
    case LocName::NY_StoreInside:
        return "\U0001F381"; // gift
    case LocName::NY_StoreOutside:
        return "\U0001F384"; // christmas tree
    case LocName::ComingSoon:
        return "\u23F3"; // hourglass
    default:
        return "\u2753"; // question mark
    }
}

// The collected code item as its own scene draws it; a puzzle piece for a scene not yet built.
std::string codeItemPicture(const CodeItemPictures& pictures, LocName loc) {
    // An empty std::function throws when called, so it is tested first; without a callback each
    // code item becomes the puzzle piece.
    std::string picture = pictures ? pictures(loc) : std::string{};
    return picture.empty() ? "\U0001F9E9" : picture; // puzzle piece
}

// A corner mark of an icon's state, shown by the icon.
plat::GameObject& stateMark(plat::Engine& e, plat::GameObject& icon, const char* name, const char* picture) {
    auto& go = e.createObject(name, &icon);
    auto& image = go.addComponent<plat::Image>();
    image.setPicture(picture);
    // Leaves pointer hits to the icon, whose button handles the click.
    image.setRaycastTarget(false);
    auto& rt = plat::RectTransform::of(go);
    rt.setSize({72.0f, 72.0f});
    // For an icon of 260 by 200 this is (110, 80), 20 units in from the upper right corner.
    rt.setAnchoredPosition({kIconSize.x * 0.5f - 20.0f, kIconSize.y * 0.5f - 20.0f});
    go.setActive(false);
    return go;
}

// The location's name in the player's language ("LocationTitles" table), under its icon on a dark
// plate so it reads over any map.
void buildTitle(plat::Engine& e, plat::GameObject& icon, LocName loc) {
    const std::string key(toString(loc));
    std::string words = key;
    if (auto* locale = e.findSystem<plat::Localization>()) {
        // The location's key stands in both when there is no localization system and when the
        // table lacks the entry. The words are looked up once, while the icon is built, so the
        // language has to be set by then.
        words = locale->getString("LocationTitles", key).value_or(key);
    }
    auto& plate = e.createObject("TitlePlate", &icon);
    auto& plateImage = plate.addComponent<plat::Image>();
    plateImage.setColor({0.05f, 0.05f, 0.05f, 0.7f});
    plateImage.setRaycastTarget(false);
    auto& plateRt = plat::RectTransform::of(plate);
    plateRt.setSize(kTitleSize);
    // Half the icon, half the plate and a gap of 24: 100 + 28 + 24 puts the plate 152 below the
    // icon's middle.
    plateRt.setAnchoredPosition({0.0f, -kIconSize.y * 0.5f - kTitleSize.y * 0.5f - 24.0f});
    auto& title = e.createObject("Title", &plate);
    auto& text = title.addComponent<plat::Text>();
    text.setText(words);
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    text.setBestFit(true, 16.0f, 34.0f);
    text.setRaycastTarget(false);
    auto& rt = plat::RectTransform::of(title);
    // Stretched over the plate; the negative delta leaves 6 units free at each side and 3 above
    // and below, so the text gets 288 by 50.
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({-12.0f, -6.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
}

// The frame animations of every icon kind, with their lengths.
std::shared_ptr<const plat::SkeletonData> iconSkeleton() {
    // Built on the first call and then shared by the icons of all maps, hence const: a change
    // would reach every one of them.
    static std::shared_ptr<const plat::SkeletonData> data = [] {
        auto d = std::make_shared<plat::SkeletonData>();
        // Only the playable icon moves at rest: it bobs.
        for (const char* name : {"active_green_idle_code", "active_purple_idle_code"}) {
            d->addAnimation(name, 1.0f).motion = plat::ClipMotion::Kind::Bob;
        }
        for (const char* name : {"completed_idle_code", "done_idle_code2", "locked_idle_code"}) {
            d->addAnimation(name, 1.0f).motion = plat::ClipMotion::Kind::Still;
        }
        d->addAnimation("unlock_green_code", 1.0f);
        d->addAnimation("unlock_purple_code", 1.0f);
        d->addAnimation("completed_code", 0.8f);
        d->addAnimation("done_code", 0.8f);
        return d;
    }();
    return data;
}

// A run of consecutive LocName members starting at first, and whether a coming-soon icon follows
// them.
struct Layout {
    int first = 0;
    int count = 0;
    bool comingSoon = false;
};

// buildMap gets the locations back by counting up from first, so the members of one map must stay
// adjacent in LocName and in story order. A member added inside a run needs the count raised here
// and one more position in the map's layout. Types without a map get a count of zero.
Layout layoutOf(MapType type) {
    switch (type) {
    case MapType::MapDefault:
        return {static_cast<int>(LocName::PoliceRoom), 18, false};
    case MapType::MapCodeItem:
        return {static_cast<int>(LocName::CI_Backyard), 5, false};
    case MapType::MapPart_3:
        return {static_cast<int>(LocName::ForestEdge), 13, true};
    case MapType::MapPartPrequel:
        return {static_cast<int>(LocName::Preq_Library), 5, false};
    case MapType::MapXmas:
        return {static_cast<int>(LocName::NY_Kitchen), 4, false};
    default:
        return {};
    }
}

// Icon can be any component class with the fields set below and a clicked method. Map::init reads
// the position through selTr at the first Show, so both have to be in place by then.
template <class Icon>
Icon& buildIcon(plat::Engine& e, plat::GameObject& mapGo, const std::string& name, glm::vec2 at,
                LocName loc) {
    auto& go = e.createObject(name, &mapGo);
    auto& image = go.addComponent<plat::Image>();
    auto& rt = plat::RectTransform::of(go);
    // Anchored to the left edge, x runs from 0 to the map's width, so Map::SetupIconsPos gets
    // shares from 0 to 1. Centred anchors would give shares from -0.5 to 0.5, and the map would
    // scroll to the wrong place.
    rt.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rt.setSize(kIconSize);
    rt.setAnchoredPosition(at);
    auto& button = go.addComponent<plat::Button>();
    auto& frame = e.createObject("Frame", &go);
    auto& sk = frame.addComponent<plat::SkeletonAnimation>(iconSkeleton());
    sk.setScreenSpace(true);
    sk.setSize(kIconSize + glm::vec2(40.0f));
    sk.setColor({1.0f, 1.0f, 1.0f, 0.35f}); // a frame: the location's picture shows through
    buildTitle(e, go, loc);
    image.setPicture(locationPicture(loc));
    auto& icon = go.addComponent<Icon>();
    icon.locName = loc;
    icon.selTr = &rt;
    icon.skAnim = &sk;
    icon.btn = &button;
    icon.iconImage = &image;
    icon.lockedMark = &stateMark(e, go, "LockedMark", "\U0001F512");   // lock
    icon.completedMark = &stateMark(e, go, "CompletedMark", "\u2705"); // check mark
    icon.iconSprite = "map_icon_" + std::string(loc == LocName::ComingSoon ? "coming_soon" : toString(loc));
    plat::Handle<Icon> ref(&icon);
    button.onClick.add([ref] {
        if (ref) {
            ref->clicked();
        }
    });
    return icon;
}

// The dotted path from each icon to the next, under the icons, stopping short of them.
void buildPath(plat::Engine& e, plat::GameObject& mapGo, const std::vector<glm::vec2>& icons) {
    auto& path = e.createObject("Path", &mapGo);
    auto& pathRt = plat::RectTransform::of(path);
    // A path of zero size at the map's left middle gives its dots the same origin as the icons, so
    // icon positions can be used as they are.
    pathRt.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    pathRt.setPivot({0.0f, 0.5f});
    pathRt.setSizeDelta({0.0f, 0.0f});
    pathRt.setAnchoredPosition({0.0f, 0.0f});
    // Half the icon's diagonal, about 164, keeps the dots clear of an icon whatever the direction
    // of the path.
    const float clearance = 0.5f * glm::length(kIconSize);
    for (std::size_t i = 0; i + 1 < icons.size(); ++i) {
        const glm::vec2 from = icons[i];
        const glm::vec2 to = icons[i + 1];
        const float length = glm::length(to - from);
        // Two icons 500 apart get dots at 164, 208, 252 and 296; the next, 340, lies past the end
        // at 336. Icons closer than twice the clearance get none, so the division by length below
        // never meets zero.
        for (float d = clearance; d < length - clearance; d += kPathDotStep) {
            auto& dot = e.createObject("Dot", &path);
            auto& image = dot.addComponent<plat::Image>();
            image.setColor(kPathColor);
            image.setCornerRadius(kPathDotSize * 0.5f);
            image.setRaycastTarget(false);
            auto& rt = plat::RectTransform::of(dot);
            rt.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            rt.setSize(glm::vec2(kPathDotSize));
            rt.setAnchoredPosition(from + (to - from) * (d / length));
        }
    }
}

template <class M, class Icon>
M& buildMap(plat::Engine& e, MapType type) {
    const Layout layout = layoutOf(type);
    const MapLayout placed = MapLayout::load(e.config().assetsDir, type);
    const int slots = layout.count + (layout.comingSoon ? 1 : 0);
    // Checked before any object is created, so a layout that is too short leaves no half-built map
    // behind. MapPart_3 needs 14 positions, 13 for locations and one for the coming-soon icon;
    // surplus positions are ignored.
    if (placed.icons.size() < static_cast<std::size_t>(slots)) {
        throw std::runtime_error(fmt::format("the layout of map '{}' places {} icons, the map has {}",
                                             toString(type), placed.icons.size(), slots));
    }
    auto& go = e.createObject(std::string(toString(type)));
    auto& rt = plat::RectTransform::of(go);
    rt.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rt.setPivot({0.0f, 0.5f});
    rt.setSize({placed.width, kMapHeight});
    go.addComponent<plat::Image>().setColor({0.35f, 0.45f, 0.3f, 1.0f});
    // Created ahead of the icons so that it lies beneath them. Only the used slots are passed, or
    // dots would lead to positions without an icon.
    buildPath(e, go, std::vector<glm::vec2>(placed.icons.begin(), placed.icons.begin() + slots));
    auto& map = go.addComponent<M>();
    map.startLocName = static_cast<LocName>(layout.first);
    for (int i = 0; i < layout.count; ++i) {
        const auto loc = static_cast<LocName>(layout.first + i);
        auto& icon = buildIcon<Icon>(e, go, "Icon_" + std::string(toString(loc)),
                                     placed.icons[static_cast<std::size_t>(i)], loc);
        // The order of this list matters: Map::GetActiveLocName compares neighbours in it to find
        // the next location.
        map.icons.emplace_back(&icon);
    }
    if (layout.comingSoon) {
        // Its position follows those of the locations, index 13 on MapPart_3. It stays out of
        // map.icons, so the search for the active location does not meet it.
        map.comingSoonIcon = &buildIcon<MapIconComingSoon>(
            e, go, "Icon_ComingSoon", placed.icons[static_cast<std::size_t>(layout.count)],
            LocName::ComingSoon);
        // The coming-soon click lets the sheriff speak.
        map.characterNarrativeSheriff = e.findObjectOfType<CharacterNarrative>(true);
    }
    return map;
}

} // namespace

plat::GameObject* buildMapAsset(plat::Engine& e, MapType type, const CodeItemPictures& codeItems) {
    switch (type) {
    case MapType::MapDefault: {
        auto& map = buildMap<MapDefault, MapIcon>(e, type);
        auto& wood = e.createObject("WoodPart", &map.gameObject());
        auto& woodImage = wood.addComponent<plat::Image>();
        woodImage.setColor({0.45f, 0.3f, 0.15f, 1.0f});
        // The boards cover story part 2: from halfway between the garage's icon and the next.
        const MapLayout placed = MapLayout::load(e.config().assetsDir, type);
        const auto last = static_cast<std::size_t>(static_cast<int>(LocName::Garage) - layoutOf(type).first);
        // With the garage at x 2000, the next icon at 2400 and a width of 8000 this gives 2200 /
        // 8000 = 0.275. Without a next icon or a width, the boards start at the value where
        // MapDefault stops the scrolling.
        const float woodFrom = last + 1 < placed.icons.size() && placed.width > 0.0f
                                   ? 0.5f * (placed.icons[last].x + placed.icons[last + 1].x) / placed.width
                                   : MapDefault::PART_1_SCROLL_END_VALUE;
        auto& rt = plat::RectTransform::of(wood);
        // Anchors given as shares, with no size delta, stretch the boards from woodFrom to the
        // right edge at full height, whatever the map's size. MapDefault switches the whole object
        // on and off through woodPart.
        rt.setAnchors({woodFrom, 0.0f}, {1.0f, 1.0f});
        rt.setSizeDelta({0.0f, 0.0f});
        rt.setAnchoredPosition({0.0f, 0.0f});
        map.woodPart = &woodImage;
        return &map.gameObject();
    }
    case MapType::MapCodeItem: {
        auto& map = buildMap<MapCodeItems, MapIconCI>(e, type);
        for (auto& h : map.icons) {
            // The cast holds because buildMap was called with MapIconCI; changing that argument
            // means changing the cast too.
            auto* icon = static_cast<MapIconCI*>(h.get());
            auto& mark = e.createObject("CodeItemMark", &icon->gameObject());
            auto& image = mark.addComponent<plat::Image>();
            image.setPicture(codeItemPicture(codeItems, icon->locName));
            image.setRaycastTarget(false);
            plat::RectTransform::of(mark).setSize({70.0f, 70.0f});
            plat::RectTransform::of(mark).setAnchoredPosition({-90.0f, 70.0f});
            icon->codeItemIcon = &mark;
        }
        return &map.gameObject();
    }
    case MapType::MapPart_3:
        return &buildMap<MapPart_3, MapIcon>(e, type).gameObject();
    case MapType::MapPartPrequel:
        return &buildMap<MapPrequel, MapIcon>(e, type).gameObject();
    case MapType::MapXmas: {
        auto& map = buildMap<MapXmas, MapIconXmas>(e, type);
        for (auto& h : map.icons) {
            auto* icon = static_cast<MapIconXmas*>(h.get());
            auto& mark = e.createObject("Mark", &icon->gameObject());
            auto& markImage = mark.addComponent<plat::Image>();
            markImage.setPicture("\u2B50"); // the New Year's done mark: a gold star
            markImage.setRaycastTarget(false);
            plat::RectTransform::of(mark).setSize({80.0f, 80.0f});
            plat::RectTransform::of(mark).setAnchoredPosition(
                {-90.0f, 70.0f}); // beside the tick, not over it
            icon->markIcon = &markImage;
        }
        return &map.gameObject();
    }
    default:
        return nullptr;
    }
}

void registerMapAssets(plat::AssetStore& store, CodeItemPictures codeItems) {
    for (MapType type : {MapType::MapDefault, MapType::MapCodeItem, MapType::MapPart_3,
                         MapType::MapPartPrequel, MapType::MapXmas}) {
        // codeItems is copied into each builder, so the builders do not depend on this function's
        // argument once it has returned.
        store.registerPrefab(std::string(toString(type)),
                             [type, codeItems](plat::Engine& e) -> plat::GameObject& {
                                 // Each type listed above needs a case in buildMapAsset, which
                                 // returns null otherwise; this dereference relies on it.
                                 return *buildMapAsset(e, type, codeItems);
                             });
    }
}

} // namespace game
