/*
 * Builds the object trees of six dialogs in code and registers each builder with the asset store
 * under the key the dialogs manager loads it by. Each builder follows one path: frame makes the
 * root, backdrop, panel and close button and adds the dialog component, then labels and buttons
 * are hung on the panel, and the root object is returned. The widgets a dialog changes later are
 * stored in its fields during the build. Button presses reach the dialog through callOn, which
 * holds a handle and not a bare pointer.
 */
#include "ui/dialogs/DialogAssets.h"

#include "platform/assets/AssetStore.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/dialogs/FacebookFollowDialoge.h"
#include "ui/dialogs/LirriPromoDialog.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/dialogs/SettingsAssets.h"
#include "ui/market/Market.h"
#include "ui/market/RewardedAdButtonBuilder.h"
#include "ui/menus/CaptionButton.h"

#include <functional>
#include <string>
#include <type_traits>

namespace game {

namespace {

using namespace DialogParts;

constexpr int kStarCount = 5;

plat::GameObject& buildRate(plat::Engine& e) {
    plat::GameObject* panel = nullptr;
    // frame sets panel through its reference parameter, so the pointer may be dereferenced only
    // after this call.
    auto& d = frame<RateDialog>(e, DialogsManager::RATE_DIALOG_KEY, panel, "title_rate", "Rate the game");
    label(e, *panel, "Info", dialogText("rate_info", "Do you like the game? Please rate it!"), {0.0f, 180.0f},
          {900.0f, 120.0f});
    for (int i = 0; i < kStarCount; ++i) {
        auto& starGo = e.createObject("Star" + std::to_string(i), panel);
        // Centres the row on the middle star: index 0 lands at (0 - 2) * 150 = -300, index 2 at 0
        // and index 4 at 300. The 2 is half of kStarCount - 1, so another count needs another
        // offset here. Stars are 120 wide, which leaves gaps of 30.
        plat::RectTransform::of(starGo).setAnchoredPosition({(static_cast<float>(i) - 2.0f) * 150.0f, 20.0f});
        plat::RectTransform::of(starGo).setSize({120.0f, 120.0f});
        auto& star = starGo.addComponent<RateStar>();
        auto& top = e.createObject("TopStar", &starGo);
        auto& topImage = top.addComponent<plat::Image>();
        topImage.setColor({1.0f, 0.85f, 0.2f, 1.0f});
        topImage.setPicture("\u2B50"); // a star
        // The stars are the rate button's face: a player who taps one to rate is rating.
        top.addComponent<plat::Button>().onClick.add(callOn(d, &RateDialog::RateClicked));
        plat::RectTransform::of(top).setSize({110.0f, 110.0f});
        plat::RectTransform::of(top).setAnchoredPosition({0.0f, 300.0f});
        auto& pulse = e.createObject("Pulse", &starGo);
        auto& pulseImage = pulse.addComponent<plat::Image>();
        // The pulse picture takes no raycasts; of the two pictures only TopStar carries a button.
        pulseImage.setRaycastTarget(false);
        pulseImage.setPicture("\u2B50");
        plat::RectTransform::of(pulse).setSize({110.0f, 110.0f});
        // RateStar gets its two pictures here, after both child objects exist, and the star then
        // joins the dialog's list, so list order is left to right.
        star.topStar = &topImage;
        star.topStarPulse = &pulseImage;
        d.stars.emplace_back(&star);
    }
    // Runs the same RateClicked as the stars above, so a change to that method affects both ways
    // of rating.
    button(e, *panel, "RateButton", kMainButtonPos, callOn(d, &RateDialog::RateClicked), "button_rate",
           "Rate");
    return d.gameObject();
}

plat::GameObject& buildError(plat::Engine& e) {
    plat::GameObject* panel = nullptr;
    auto& d = frame<ErrorInfoDialog>(e, DialogsManager::ERROR_DIALOG_KEY, panel, "title_error", "Oops");
    // Kept in infoText because the dialogs manager replaces these words when saves are not kept.
    // The label is a plain one, without a LocalizedText, so its words are looked up once, at build
    // time.
    d.infoText =
        &label(e, *panel, "Info", dialogText("error_info", "Something went wrong. Please try again later."),
               {0.0f, 60.0f}, {900.0f, 240.0f});
    // callOn accepts only member functions without parameters, and that is what picks the right
    // overload of hide here.
    button(e, *panel, "OkButton", kMainButtonPos, callOn(d, &ErrorInfoDialog::hide), "button_ok", "OK");
    return d.gameObject();
}

plat::GameObject& buildFollow(plat::Engine& e) {
    plat::GameObject* panel = nullptr;
    auto& d = frame<FacebookFollowDialoge>(e, DialogsManager::FACEBOOK_FOLLOW_KEY, panel, "title_follow",
                                           "Stay in touch");
    label(e, *panel, "Info", dialogText("follow_info", "Follow us for news and new cases!"), {0.0f, 60.0f},
          {900.0f, 240.0f});
    button(e, *panel, "FollowButton", kMainButtonPos, callOn(d, &FacebookFollowDialoge::OnFacebookClicked),
           "button_follow", "Follow");
    return d.gameObject();
}

// Adds the picture and the two text lines shared by the part-completed and promo dialogs, and
// stores them in the dialog's fields. Both texts start empty, to be filled once the dialog has its
// data. From the top the pieces cover y 260 to 100, 90 to -10 and -10 to -110, which fits between
// the title bar's lower edge at 270 and the main button's upper edge at -145.
template <class T>
void partTexts(plat::Engine& e, plat::GameObject& panel, T& d) {
    auto& icon = e.createObject("LocationIcon", &panel);
    d.locationIcon = &icon.addComponent<plat::Image>();
    // The picture is decoration, so it must not catch presses.
    d.locationIcon->setRaycastTarget(false);
    plat::RectTransform::of(icon).setSize({240.0f, 160.0f});
    plat::RectTransform::of(icon).setAnchoredPosition({0.0f, 180.0f});
    d.partOverText = &label(e, panel, "PartOverText", "", {0.0f, 40.0f}, {900.0f, 100.0f});
    d.partReadyText = &label(e, panel, "PartReadyText", "", {0.0f, -60.0f}, {900.0f, 100.0f});
}

plat::GameObject& buildPartCompleted(plat::Engine& e) {
    plat::GameObject* panel = nullptr;
    auto& d = frame<PartCompletedDialog>(e, DialogsManager::PART_COMPLETED_KEY, panel, "title_part_completed",
                                         "Part completed");
    partTexts(e, *panel, d);
    button(e, *panel, "FollowButton", kMainButtonPos, callOn(d, &PartCompletedDialog::OnFacebookClicked),
           "button_follow", "Follow");
    return d.gameObject();
}

plat::GameObject& buildPromo(plat::Engine& e) {
    plat::GameObject* panel = nullptr;
    // frame is given the promo type itself, so the component added is a LirriPromoDialog, the type
    // LoadDialog asks for under this key.
    auto& d =
        frame<LirriPromoDialog>(e, DialogsManager::LIRRI_PROMO_DIALOG, panel, "title_promo", "Coming soon");
    partTexts(e, *panel, d);
    // Both store buttons take the same place on the panel, so only one of them should be active at
    // a time. They are told apart by the platform list each one is put in below.
    auto& android = button(e, *panel, "GooglePlayButton", kMainButtonPos,
                           callOn(d, &LirriPromoDialog::GooglePlayBtnClicked), "button_store", "Get it");
    auto& ios = button(e, *panel, "AppStoreButton", kMainButtonPos,
                       callOn(d, &LirriPromoDialog::AppStoreBtnClicked), "button_store", "Get it");
    // The lists hold the whole button objects, so switching an entry takes its caption along.
    d.itemsToEnableForAndroid.emplace_back(&android.gameObject());
    d.itemsToEnableForIOS.emplace_back(&ios.gameObject());
    return d.gameObject();
}

// One offer row: its picture left of the button that takes it.
plat::Button& offer(plat::Engine& e, plat::GameObject& panel, const std::string& name, const char* look,
                    float y, std::function<void()> onClick, const char* labelEntry,
                    const char* englishLabel) {
    // With the numbers used here the icon spans x -385 to -275 and the button -220 to 400, so the
    // row has a gap of 55 and stays inside a panel 1000 wide.
    auto& icon = e.createObject(name + "Icon", &panel);
    auto& image = icon.addComponent<plat::Image>();
    image.setPicture(look);
    // Only the button beside the picture takes the offer; a press on the picture does nothing.
    image.setRaycastTarget(false);
    plat::RectTransform::of(icon).setSize({110.0f, 110.0f});
    plat::RectTransform::of(icon).setAnchoredPosition({-330.0f, y});
    return button(e, panel, name, {90.0f, y}, std::move(onClick), labelEntry, englishLabel, {620.0f, 120.0f});
}

plat::GameObject& buildMarket(plat::Engine& e) {
    plat::GameObject* panel = nullptr;
    auto& d = frame<Market>(e, DialogsManager::MARKET_DIALOG_KEY, panel, "title_market", "Market");
    label(e, *panel, "Info", dialogText("market_info", "Watch a short ad to get a free hint or a free skip."),
          {0.0f, 170.0f}, {900.0f, 140.0f});
    // Must be set before the RewardedAdButtonBuilder call, which dereferences it.
    d.freeButton =
        &offer(e, *panel, "FreeHintButton", "\U0001F4A1", 0.0f, callOn(d, &Market::showRewardedVideoForHint),
               "button_free_hint", "Watch an ad for a hint");
    RewardedAdButtonBuilder::build(e, *d.freeButton); // the skip waits for no cool-down
    // The row lies 170 below the first; with buttons 120 high that leaves 50 between them.
    d.freeSkipButton =
        &offer(e, *panel, "FreeSkipButton", "\u23ED\uFE0F", -170.0f, callOn(d, &Market::ShowRewardedForSkips),
               "button_free_skip", "Watch an ad for a skip");
    return d.gameObject();
}

} // namespace

// Looks the entry up anew on each call and keeps nothing, so the result is in the language of that
// moment. It falls back to the English words in two cases: there is no localization system, or the
// table has no such entry. Text that must follow a later change of language also needs
// localized().
std::string dialogText(const char* entry, const char* english) {
    if (auto* loc = plat::Engine::current().findSystem<plat::Localization>()) {
        if (auto found = loc->getString("Dialogs", entry)) {
            return *found;
        }
    }
    return english;
}

// Hands the store the builder functions; no dialog is built here. The keys are the constants
// DialogsManager passes to LoadDialog, so both sides stay equal by construction. A dialog whose
// key is not registered can't be built by its Show method, and its opener is then called back with
// null.
void registerDialogAssets(plat::AssetStore& store) {
    store.registerPrefab(DialogsManager::RATE_DIALOG_KEY, buildRate);
    store.registerPrefab(DialogsManager::ERROR_DIALOG_KEY, buildError);
    store.registerPrefab(DialogsManager::FACEBOOK_FOLLOW_KEY, buildFollow);
    store.registerPrefab(DialogsManager::PART_COMPLETED_KEY, buildPartCompleted);
    store.registerPrefab(DialogsManager::LIRRI_PROMO_DIALOG, buildPromo);
    store.registerPrefab(DialogsManager::MARKET_DIALOG_KEY, buildMarket);
    // The settings assets are registered by their own function, into the same store.
    registerSettingsAssets(store);
}

} // namespace game
