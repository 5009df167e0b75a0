/*
 * Builds the effect's object tree and hands its parts to the CollectHintFX on the root. The effect
 * starts from what is set here: it reads the icon's resting height and the scales, and relies on
 * the sparkles being the icon's first child. Sibling order matters too, with the touch blocker
 * created last.
 */
#include "ui/hints/CollectHintFXBuilder.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogAssets.h"
#include "ui/hints/CollectHintFX.h"

#include <string>

namespace game {

namespace {

constexpr plat::Color kGold{1.0f, 0.86f, 0.35f, 1.0f};
constexpr float kSparklesRate = 40.0f; // a second, while the icon rises and waits

// Fills the parent: the anchors sit at its corners with no extra size, so the rect follows the
// parent's.
plat::RectTransform& stretched(plat::GameObject& go) {
    auto& rt = plat::RectTransform::of(go);
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
    return rt;
}

plat::Text& caption(plat::Engine& e, plat::GameObject& parent, const std::string& name, float size,
                    glm::vec2 box, float y) {
    auto& go = e.createObject(name, &parent);
    auto& t = go.addComponent<plat::Text>();
    t.setFontSize(size);
    t.setColor(kGold);
    t.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    t.setRaycastTarget(false);
    auto& rt = plat::RectTransform::of(go);
    rt.setSize(box);
    rt.setAnchoredPosition({0.0f, y});
    return t;
}

} // namespace

CollectHintFX& CollectHintFXBuilder::build(plat::Engine& e) {
    plat::Engine::Batch batch(e);
    auto& root = e.createObject("CollectHintFX");
    root.addComponent<plat::Canvas>().setSortingOrder(kSortingOrder);
    stretched(root);
    auto& fx = root.addComponent<CollectHintFX>();

    auto& dark = e.createObject("DarkBg", &root);
    stretched(dark);
    fx.darkBg = &dark.addComponent<plat::Image>();
    fx.darkBg->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    fx.darkBg->setRaycastTarget(false);

    auto& icon = e.createObject("HintIcon", &root);
    auto& iconRt = plat::RectTransform::of(icon);
    iconRt.setSize({220.0f, 220.0f});
    // showFXCoroutine reads this y as the height where the icon comes to rest.
    iconRt.setAnchoredPosition({0.0f, 80.0f});
    fx.hintSR = &icon.addComponent<plat::Image>();
    fx.hintSR->setPicture("\U0001F4A1"); // light bulb, as on the bar's counter
    fx.hintSR->setRaycastTarget(false);

    // Golden sparkles around the icon, its first child: they rise with it and trail its flight.
    auto& sparksGo = e.createObject("Sparkles", &icon);
    // Off while the settings are made, so the system becomes active with all of them in place.
    sparksGo.setActive(false);
    auto& sparks = sparksGo.addComponent<plat::ParticleSystem>();
    sparks.setScreenSpace(true);
    sparks.setEmissionRate(kSparklesRate);
    sparks.setStartLifetime(0.7f);
    sparks.setStartSpeed(300.0f);
    sparks.setStartSize(14.0f);
    sparks.setStartColor(kGold);
    // Well above the need: 140 a second for 0.7 s keeps about 98 alive during the flight.
    sparks.setMaxParticles(300);
    sparksGo.setActive(true);
    fx.particles = &sparks;

    // Left without text here, as StartShowFX writes the gain.
    fx.hintsCountText = &caption(e, root, "HintsCount", 72.0f, {300.0f, 100.0f}, -100.0f);
    fx.tapText = &caption(e, root, "TapText", 40.0f, {600.0f, 70.0f}, -200.0f);
    fx.tapText->setText(dialogText("fx_tap", "Tap to collect"));

    // Last, so it takes every touch until the hints have flown.
    auto& blocker = e.createObject("CanvasBlocker", &root);
    stretched(blocker);
    // The one graphic here whose raycast target is not switched off.
    blocker.addComponent<plat::Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f});
    fx.canvasBlocker = &blocker;

    // Kept inactive so that just the clones play; StartShowFX turns each one on.
    root.setActive(false);
    return fx;
}

} // namespace game
