/*
 * Turns groups of layout names into clickable fruits under the controller's object and hands them
 * to the controller group by group. Each fruit gets a click catcher, its picture's renderer and a
 * hidden glow as a child object. The overlay variant runs the same build and then attaches the
 * hint strip.
 */
#include "locations/kit/FruitMahjongBuilder.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/puzzles/fruit/FruitMahjongControl.h"
#include "interaction/puzzles/fruit/MahjongFruit.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {
constexpr float kGlowScale = 1.3f;
}

void FruitMahjongBuilder::build(LocationBuilder& b, FruitMahjongControl& control, const Groups& groups) {
    const std::string parent = control.gameObject().name();
    control._mahjongSelectSound = b.sound("mahjongSelect").clip;
    control._mahjongDisappearSound = b.sound("mahjongDisappear").clip;
    control._mahjongIncorrectSound = b.sound("mahjongIncorrect").clip;
    // Without this, groups already in the list would stay beside the new ones.
    control._fruitPairs.clear();
    for (const auto& group : groups) {
        MahjongFruitPairs pairs;
        for (const std::string& name : group) {
            plat::GameObject& go = b.object(name, parent);
            plat::SpriteRenderer& picture = b.sprite(name);
            b.collider(name);
            auto& catcher = go.addComponent<ClickCatcher>();
            auto& fruit = go.addComponent<MahjongFruit>();
            fruit._clickCatcher = &catcher;
            fruit._fruitSpriteRenderer = &picture;

            // A soft golden disc behind the fruit while it is selected.
            auto& glowGo = b.engine().createObject(name + "Glow", &go);
            // A copy, so the new name, picture and size below leave the fruit's own sprite as it
            // was. The fruit must have a sprite by now, since the pointer is dereferenced.
            plat::Sprite glow = *picture.sprite();
            glow.name = name + "Glow";
            glow.picture = "🟡";
            // A side of 1 becomes 1.3, so the disc shows as a rim around the fruit.
            glow.size *= kGlowScale;
            glow.color = plat::Color{1.0f, 0.85f, 0.3f, 1.0f};
            auto& glowSr = glowGo.addComponent<plat::SpriteRenderer>(glow);
            glowSr.setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.75f});
            glowSr.setSortingLayerName(picture.sortingLayerName());
            // One order lower in the same layer: a fruit at order 5 has its glow at 4.
            glowSr.setSortingOrder(picture.sortingOrder() - 1);
            glowGo.setActive(false);
            fruit._fruitGlow = &glowSr;
            pairs.Pairs.emplace_back(&fruit);
        }
        control._fruitPairs.push_back(std::move(pairs));
    }
}

void FruitMahjongBuilder::buildWithOverlay(LocationBuilder& b, FruitMahjongControl& control,
                                           const Groups& groups, LocName host) {
    build(b, control, groups);
    // Only this variant sets miniGameUI; build() alone leaves it untouched.
    control.miniGameUI = &MiniGameUIBuilder::build(b.engine(), control.gameObject(), "fruit_mahjong", host,
                                                   b.layout().tunableVec2("mahjongOverlayPos"));
}

} // namespace game
