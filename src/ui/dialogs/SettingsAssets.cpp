/*
 * Builds the settings and language dialogs in code and registers the two builders as prefabs. Each
 * builder gets its dialog and panel from frame, adds the controls to the panel and stores pointers
 * to them in the dialog's handles; SettingsDialog::show later works through those handles.
 * checkBox and localeButton make the pieces that repeat within a layout.
 */
#include "ui/dialogs/SettingsAssets.h"

#include "platform/assets/AssetStore.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollView.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/locale/LocaleDialog.h"

#include <string>

namespace game {

namespace {

using namespace DialogParts;

constexpr glm::vec2 kCheckSize{130.0f, 130.0f};
constexpr float kSwitchRowY = 150.0f;
constexpr float kSwitchSpacing = 300.0f;
constexpr glm::vec2 kLocaleButtonSize{620.0f, 84.0f};
// Distance between the centres of two rows; with a button height of 84 it leaves a gap of 12.
constexpr float kLocaleButtonStep = 96.0f;
constexpr glm::vec2 kListSize{660.0f, 560.0f};
constexpr float kListY = -40.0f;
constexpr plat::Color kLocaleButtonColor{0.38f, 0.29f, 0.2f, 1.0f};

// Describes one switch: its object name, the text entry with the English wording, and the picture
// strings for both states. buildSettings fills it by position, so the order of the fields matters.
// The pointers own nothing; the values passed are literals, which live as long as the program.
struct Switch {
    const char* name;
    const char* entry;
    const char* english;
    const char* on;
    const char* off;
};

// Builds a switch centred at x in the common row and returns its CheckBox, so the caller can store
// it in the dialog.
CheckBox& checkBox(plat::Engine& e, plat::GameObject& panel, const Switch& s, float x) {
    auto& go = e.createObject(s.name, &panel);
    auto& image = go.addComponent<plat::Image>();
    image.setColor({0.93f, 0.88f, 0.78f, 1.0f});
    image.setCornerRadius(28.0f);
    auto& rt = plat::RectTransform::of(go);
    rt.setSize(kCheckSize);
    rt.setAnchoredPosition({x, kSwitchRowY});
    // The state's picture over the switch's plate.
    auto& pictureGo = e.createObject("State", &go);
    auto& picture = pictureGo.addComponent<plat::Image>();
    // The picture covers most of the plate, so it must let presses through to the plate, which is
    // the button's target graphic.
    picture.setRaycastTarget(false);
    plat::RectTransform::of(pictureGo).setSize(kCheckSize * 0.8f);
    auto& box = go.addComponent<CheckBox>();
    box.image = &picture;
    box.stateON = s.on;
    box.stateOFF = s.off;
    auto& b = go.addComponent<plat::Button>();
    b.setTargetGraphic(&image);
    b.onClick.add(callOn(box, &CheckBox::clicked));
    // The label sits below the plate at y = 150 - 65 - 40 = 45. Its width of 280 leaves 20 units
    // between neighbours that stand 300 apart.
    localized(label(e, panel, std::string(s.name) + "Label", dialogText(s.entry, s.english),
                    {x, kSwitchRowY - kCheckSize.y * 0.5f - 40.0f}, {kSwitchSpacing - 20.0f, 60.0f}),
              s.entry, s.english);
    return box;
}

plat::GameObject& buildSettings(plat::Engine& e) {
    plat::GameObject* panel = nullptr;
    // panel is null until frame sets it, so this call has to come before anything that
    // dereferences it.
    auto& d =
        frame<SettingsDialog>(e, DialogsManager::SETTINGS_DIALOG_KEY, panel, "title_settings", "Settings");
    d.musicCheck = &checkBox(e, *panel, {"MusicCheck", "settings_music", "Music", "\U0001F3B5", "\U0001F507"},
                             -kSwitchSpacing);
    d.sfxCheck =
        &checkBox(e, *panel, {"SfxCheck", "settings_sound", "Sound", "\U0001F50A", "\U0001F507"}, 0.0f);
    d.voiceOverCheck =
        &checkBox(e, *panel, {"VoiceOverCheck", "settings_voice", "Voice", "\U0001F5E3\uFE0F", "\U0001F507"},
                  kSwitchSpacing);

    // Left empty here, since SettingsDialog::show writes the current language's name on each
    // showing.
    d.localeName = &label(e, *panel, "LocaleName", "", {-200.0f, -80.0f}, {480.0f, 90.0f});
    button(e, *panel, "LocaleButton", {260.0f, -80.0f}, callOn(d, &SettingsDialog::localeClicked),
           "button_language", "Language");
    // Both variants of the privacy button stand on one spot; the layout shows one.
    auto& privacy = button(e, *panel, "PrivacyButton", {-230.0f, -250.0f},
                           callOn(d, &SettingsDialog::ShowPrivacyPolicy), "button_privacy", "Privacy");
    auto& privacyAndroid = button(e, *panel, "PrivacyButtonAndroid", {-230.0f, -250.0f},
                                  callOn(d, &SettingsDialog::ShowPrivacyPolicy), "button_privacy", "Privacy");
    // Starts switched off; SettingsDialog::show swaps the two variants while _isNew is set.
    privacyAndroid.gameObject().setActive(false);
    d.privacyButton = &privacy.gameObject();
    d.privacyButtonForAndroid = &privacyAndroid.gameObject();
    button(e, *panel, "FollowButton", {230.0f, -250.0f}, callOn(d, &SettingsDialog::FacebookFollowClicked),
           "button_follow", "Follow");
    return d.gameObject();
}

// Builds row i of the language list. The text gets no wording here; it is handed to the toggle
// through localeName.
LocaleToggle& localeButton(plat::Engine& e, plat::GameObject& content, int i) {
    auto& go = e.createObject("Locale" + std::to_string(i), &content);
    auto& image = go.addComponent<plat::Image>();
    image.setColor(kLocaleButtonColor);
    image.setCornerRadius(kLocaleButtonSize.y * 0.3f);
    auto& rt = plat::RectTransform::of(go);
    // Both anchors lie at the middle of the content's top edge, so rows further down have a more
    // negative y.
    rt.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt.setSize(kLocaleButtonSize);
    // The half step centres each row in its own slot: row 0 lies at -48, row 1 at -144, row 2 at
    // -240.
    rt.setAnchoredPosition({0.0f, -kLocaleButtonStep * (static_cast<float>(i) + 0.5f)});
    auto& textGo = e.createObject("Name", &go);
    auto& text = textGo.addComponent<plat::Text>();
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    text.setFontSize(32.0f);
    text.setWrap(false);
    text.setRaycastTarget(false);
    plat::RectTransform::of(textGo).setSize(kLocaleButtonSize - glm::vec2(20.0f, 4.0f));
    go.addComponent<plat::Button>().setTargetGraphic(&image);
    auto& toggle = go.addComponent<LocaleToggle>();
    toggle.localeName = &text;
    return toggle;
}

plat::GameObject& buildLocale(plat::Engine& e) {
    const auto* loc = e.findSystem<plat::Localization>();
    // One row for each available locale, counted when the dialog is built; without a localization
    // system there is a single row.
    const int count = loc ? static_cast<int>(loc->availableLocales().size()) : 1;
    plat::GameObject* panel = nullptr;
    auto& d = frame<LocaleDialog>(e, DialogsManager::LOCALE_DIALOG_KEY, panel, "title_language", "Language",
                                  {1000.0f, 760.0f});

    auto& viewGo = e.createObject("LocaleList", panel);
    auto& viewRt = plat::RectTransform::of(viewGo);
    viewRt.setSize(kListSize);
    viewRt.setAnchoredPosition({-30.0f, kListY});
    auto& scroll = viewGo.addComponent<plat::ScrollView>();
    scroll.setHorizontal(false);
    scroll.setMovement(plat::ScrollView::Movement::Clamped);
    auto& contentGo = e.createObject("Content", &viewGo);
    auto& contentRt = plat::RectTransform::of(contentGo);
    // The anchors stretch the content across the view's width and pin it to the top edge, so a
    // width delta of 0 means the full width. With the pivot at the top as well, added height
    // extends downwards.
    contentRt.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRt.setPivot({0.5f, 1.0f});
    // The height is one step for each row: five locales take 480 units and fit the view of 560,
    // while ten take 960 and have to be scrolled.
    contentRt.setSizeDelta({0.0f, kLocaleButtonStep * static_cast<float>(count)});
    contentRt.setAnchoredPosition({0.0f, 0.0f});
    scroll.setContent(&contentRt);

    auto& group = contentGo.addComponent<LocaleToggleGroup>();
    // Rows are added in order, so position i in the group's list is the button built as row i.
    for (int i = 0; i < count; ++i) {
        group.buttons.emplace_back(&localeButton(e, contentGo, i));
    }
    d.localeBtnsGroup = &group;

    auto& barGo = e.createObject("Scrollbar", panel);
    auto& barImage = barGo.addComponent<plat::Image>();
    barImage.setColor({0.14f, 0.1f, 0.07f, 1.0f});
    barImage.setCornerRadius(16.0f);
    auto& barRt = plat::RectTransform::of(barGo);
    barRt.setSize({40.0f, kListSize.y});
    // The list is shifted 30 to the left and ends at -30 + 330 = 300; the bar, centred at 360,
    // spans 340 to 380, which leaves a gap of 40.
    barRt.setAnchoredPosition({kListSize.x * 0.5f + 30.0f, kListY});
    auto& handleGo = e.createObject("Handle", &barGo);
    auto& handleImage = handleGo.addComponent<plat::Image>();
    handleImage.setColor({0.95f, 0.78f, 0.3f, 1.0f});
    handleImage.setCornerRadius(16.0f);
    // Presses on the handle fall through to the bar, which carries the Scrollbar component.
    handleImage.setRaycastTarget(false);
    auto& bar = barGo.addComponent<plat::Scrollbar>();
    bar.setVertical(true);
    bar.setHandle(&plat::RectTransform::of(handleGo));
    scroll.setVerticalScrollbar(&bar);
    d.scrollbar = &bar;
    return d.gameObject();
}

} // namespace

void registerSettingsAssets(plat::AssetStore& store) {
    // Each key is the same constant that the builder passes to frame.
    store.registerPrefab(DialogsManager::SETTINGS_DIALOG_KEY, buildSettings);
    store.registerPrefab(DialogsManager::LOCALE_DIALOG_KEY, buildLocale);
}

} // namespace game
