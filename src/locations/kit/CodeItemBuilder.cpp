/*
 * Creates a location's collectable code item together with the hidden effect that shows it off.
 * The lying item comes from the layout; the effect is a separate object under the location with a
 * dark cover, an enlarged copy of the sprite and a full-view click catcher. The collectable holds
 * the effect and the location holds the collectable.
 */
#include "locations/kit/CodeItemBuilder.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/CodeItemFX.h"
#include "interaction/codeitems/LocationCI.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemInter.h"
#include "interaction/layout/LocationBuilder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {

constexpr float kPixelsPerUnit = 100.0f;
// Wider and taller than any view of a location, whatever the window's shape.
constexpr glm::vec2 kCoverSize{80.0f, 50.0f};
constexpr int kDarkOrder = 80; // over puzzle strips, under the debug drawings
constexpr int kShowcaseOrder = 81;

// Needed before the catcher below binds to "clicked" by name; the static limits it to one
// registration.
void registerOperations() {
    static const bool done = [] {
        plat::OperationRegistry::instance().add<CodeItemFX>("clicked", &CodeItemFX::clicked);
        return true;
    }();
    (void)done;
}

// Puts both effect sprites on the same top layer, where the order alone decides: the showcase at
// 81 lies over the cover at 80.
plat::SpriteRenderer& veryTopSprite(plat::GameObject& go, plat::Sprite s, int order) {
    auto& sr = go.addComponent<plat::SpriteRenderer>(std::move(s));
    sr.setSortingLayerName(ItemInter::VERY_TOP_LAYER_NAME);
    sr.setSortingOrder(order);
    return sr;
}

} // namespace

CI_Collectable& CodeItemBuilder::build(LocationBuilder& b, LocationCI& location, const std::string& name,
                                       int index) {
    registerOperations();
    const LocationLayout& layout = b.layout();
    plat::Engine& e = b.engine();

    b.object(name);
    plat::SpriteRenderer& lying = b.sprite(name);
    b.item<ItemDefClick>(name);
    CI_Collectable& item = b.add<CI_Collectable>(name);
    location.codeItem = &item;
    location.codeItemIndex = index;

    auto& fxGo = e.createObject("CodeItemFX", &location.gameObject());
    // The whole effect starts inactive, and with it the children created below.
    fxGo.setActive(false);
    CodeItemFX& fx = fxGo.addComponent<CodeItemFX>();
    fx.originCI = &lying;
    fx.showEffectSound = b.sound("codeItemShowEffect").clip;

    auto& dark = e.createObject("CodeItemDarkBg", &fxGo);
    // The size is given in pixels: 80 by 50 units at 100 pixels per unit is 8000 by 5000.
    plat::Sprite cover =
        plat::Sprite::placeholder("CodeItemDarkBg", kCoverSize * kPixelsPerUnit, kPixelsPerUnit);
    cover.color = plat::Color{0.0f, 0.0f, 0.0f, 1.0f};
    fx.darkBg = &veryTopSprite(dark, cover, kDarkOrder);

    const float width = layout.tunable("codeItemShowcaseSize");
    const glm::vec2 size = lying.sprite()->worldSize();
    auto& showcase = e.createObject("CodeItemShowcase", &fxGo);
    showcase.transform().setLocalPosition({layout.tunableVec2("codeItemShowcasePos"), 0.0f});
    // A copy by value, so the new name and size leave the lying item's sprite as it was.
    plat::Sprite copy = *lying.sprite();
    copy.name = name + "Showcase";
    // Scales to the wanted width and keeps the proportions: a 2 by 3 sprite shown 4 wide becomes 6
    // high, or 400 by 600 at 100 pixels per unit. A sprite of zero width becomes a square, which
    // avoids dividing by zero.
    copy.size = glm::vec2(width, size.x > 0.0f ? width * size.y / size.x : width) * copy.pixelsPerUnit;
    veryTopSprite(showcase, copy, kShowcaseOrder);
    fx.codeItemTr = &showcase;

    auto& catcherGo = e.createObject("CodeItemClickCatcher", &fxGo);
    // Inactive in its own right, so activating the effect does not yet make it take clicks.
    catcherGo.setActive(false);
    catcherGo.addComponent<plat::BoxCollider2D>().setSize(kCoverSize);
    ClickCatcher& catcher = catcherGo.addComponent<ClickCatcher>();
    catcher.OnClicked.bind(fx, "clicked");
    fx.clickCatcher = &catcher;

    item.codeItemFX = &fx;
    return item;
}

} // namespace game
