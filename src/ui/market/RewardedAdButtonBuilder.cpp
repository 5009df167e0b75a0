/*
 * Lays a cool-down bar and a time badge over an existing caption button, then adds the
 * RewardedAdButton that is given both. The caption is narrowed and raised first to make room, and
 * the bar, badge and time text are created as new objects after it. Nearly all measures derive
 * from the button's height, so the button must have its final size before the call.
 */
#include "ui/market/RewardedAdButtonBuilder.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/RewardedAdButton.h"
#include "ui/menus/CaptionButton.h"

namespace game {

namespace {
constexpr plat::Color kBar{0.35f, 0.22f, 0.05f, 0.8f};
constexpr plat::Color kBadge{0.12f, 0.08f, 0.03f, 0.92f};
constexpr float kPadding = 0.1f; // of the button's height, as its caption's
constexpr float kBarHeight = 12.0f;
} // namespace

RewardedAdButton& RewardedAdButtonBuilder::build(plat::Engine& e, plat::Button& button) {
    plat::GameObject& go = button.gameObject();
    const glm::vec2 size = plat::RectTransform::of(go).rect().size();
    const float pad = size.y * kPadding;
    // For a button 100 high the padding is 10 and the badge 110 by 60.
    const glm::vec2 badge{size.y * 1.1f, size.y * 0.6f};

    if (plat::Text* caption = CaptionButton::captionOf(button)) {
        auto& rt = plat::RectTransform::of(caption->gameObject());
        const float room = badge.x + pad;
        // The caption's anchors stretch over the button, so a negative delta is the amount cut
        // off. At height 100 the room is 120: the caption loses 140 in width and 32 in height, and
        // the shift by -60 and 6 leaves 10 free on the left and top, 130 on the right and 22
        // below.
        rt.setSizeDelta({-2.0f * pad - room, -2.0f * pad - kBarHeight});
        rt.setAnchoredPosition({-room * 0.5f, kBarHeight * 0.5f});
    }

    auto& barGo = e.createObject("CoolDownBar", &go);
    auto& bar = barGo.addComponent<plat::Image>();
    bar.setColor(kBar);
    bar.setFillMethod(plat::Image::FillMethod::Horizontal);
    // Neither the bar, the badge nor the time takes touches, so a press on them still reaches the
    // button.
    bar.setRaycastTarget(false);
    auto& barRt = plat::RectTransform::of(barGo);
    barRt.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    barRt.setPivot({0.5f, 0.0f});
    // Stretched along the foot, the bar ends a quarter of the button's height short of each side.
    barRt.setSizeDelta({-size.y * 0.5f, kBarHeight});
    barRt.setAnchoredPosition({0.0f, pad * 0.5f});

    auto& bgGo = e.createObject("TimerBg", &go);
    auto& bg = bgGo.addComponent<plat::Image>();
    bg.setColor(kBadge);
    bg.setCornerRadius(badge.y * 0.3f);
    bg.setRaycastTarget(false);
    auto& bgRt = plat::RectTransform::of(bgGo);
    bgRt.setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    bgRt.setSizeDelta(badge);
    // The anchor is the middle of the right edge; moving left by half the badge plus the padding
    // leaves exactly the padding free beside it.
    bgRt.setAnchoredPosition({-badge.x * 0.5f - pad, 0.0f});

    auto& textGo = e.createObject("TimerText", &bgGo);
    auto& time = textGo.addComponent<plat::Text>();
    time.setColor(plat::Color::white());
    time.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    time.setBestFit(true, CaptionButton::kMinFontSize, CaptionButton::kMaxFontSize);
    time.setRaycastTarget(false);
    auto& timeRt = plat::RectTransform::of(textGo);
    timeRt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    timeRt.setSizeDelta({-badge.y * 0.3f, -badge.y * 0.2f});
    timeRt.setAnchoredPosition({0.0f, 0.0f});

    barGo.setActive(false);
    // The time text is a child of the badge, so it is hidden along with it.
    bgGo.setActive(false);
    auto& ad = go.addComponent<RewardedAdButton>();
    // The references are set only after addComponent returns, so the component cannot use them
    // while it is being constructed.
    ad.progressImage = &bar;
    ad.timerText = &time;
    ad.timerBg = &bgGo;
    ad.button = &button;
    return ad;
}

} // namespace game
