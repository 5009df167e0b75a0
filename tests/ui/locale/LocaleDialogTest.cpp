/*
 * Opens the language dialog over the map and checks that a choice reaches everything that depends
 * on it: the dialog's own words, the map menu, the speech window, fonts, reading direction and the
 * stored preference. A tap on a button changes the locale in Localization, and the other parts
 * follow from that change. Further tests go through the English tables to see that each language
 * has all the texts, build a dialog with a single language by hand, and try a text that carries
 * its own font per language.
 */
#include "ui/locale/LocaleDialog.h"

#include "BuildPaths.h"
#include "core/hub/GameManager.h"
#include "platform/locale/Localization.h"
#include "platform/text/TextSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Scrollbar.h"
#include "support/ScreenChecks.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/locale/LocalizeFontEvent.h"
#include "ui/map/MapScreenFixture.h"
#include "ui/menus/CaptionButton.h"
#include "ui/narrative/CharacterNarrative.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::LocaleDialog;
using game::LocaleToggle;
using game::PlayerPrefs;

class LocaleDialogTest : public test::MapScreenFixture {
protected:
    plat::Localization& loc = e.system<plat::Localization>();

    // Shows the dialog and waits until it has settled. A failed wait is recorded without stopping
    // the test, and the result may then be null, so callers check it first.
    LocaleDialog* openDialog() {
        game::DialogsManager::shared()->ShowLocaleDialog();
        LocaleDialog* d = nullptr;
        EXPECT_TRUE(h.runUntil(
            [&] {
                d = dialog<LocaleDialog>();
                return d && d->isSettled();
            },
            300));
        return d;
    }
    // Goes from a locale code to its button through the index kept in localesData, so the order of
    // that list does not matter.
    LocaleToggle& button(LocaleDialog& d, const std::string& code) {
        for (const auto& data : d.localesData) {
            if (data.localeCode == code) {
                return *d.localeBtnsGroup->buttons[static_cast<std::size_t>(data.index)];
            }
        }
        ADD_FAILURE() << "no button for " << code;
        // A reference has to be returned even for an unknown code; the test has already been
        // marked as failed by then. This needs at least one button.
        return *d.localeBtnsGroup->buttons.front();
    }
    // Scrolls the list until the button is in view, then taps it.
    void choose(LocaleDialog& d, const std::string& code) {
        LocaleToggle& b = button(d, code);
        const int last = static_cast<int>(d.localesData.size()) - 1;
        // The bar reads 1 at the top and 0 at the bottom. With 11 languages, index 5 gives 1 - 5 /
        // 10 = 0.5. At least two languages are needed, as one would divide by zero.
        d.scrollbar->setValue(1.0f - static_cast<float>(b.index()) / static_cast<float>(last));
        // The frame lets the list move to its new place before the button's position is used for
        // the tap.
        h.step();
        tapObject(b.gameObject());
    }
    // Reads the font and direction the text is laid out with, which may differ from those set on
    // the Text when the language brings its own.
    plat::TextSettings drawn(plat::Text& t) { return t.layout().settings(); }
};

TEST_F(LocaleDialogTest, EveryLanguageIsListedUnderItsNativeNameAndTheCurrentOneIsSelected) {
    LocaleDialog* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{&d->gameObject()}, true, true, {}});
    ASSERT_EQ(d->localesData.size(), loc.availableLocales().size());
    ASSERT_GE(d->localesData.size(), 2u);
    for (const auto& data : d->localesData) {
        // The name is searched for inside the text, because the selected button wraps it in bold
        // tags.
        const std::string text = button(*d, data.localeCode).localeName->text();
        EXPECT_NE(text.find(plat::LocaleInfo::nativeNameOf(data.localeCode)), std::string::npos) << text;
    }
    EXPECT_EQ(button(*d, "de").localeName->text(), "Deutsch");
    EXPECT_EQ(button(*d, "ar").localeName->text(), "العربية");
    // Each name is written in the font of its own language, although English is selected.
    EXPECT_EQ(button(*d, "ja").localeName->font(), "NotoSansCJK");
    EXPECT_EQ(button(*d, "ar").localeName->font(), "NotoSansArabic");
    EXPECT_EQ(button(*d, "de").localeName->font(), plat::FontLibrary::kDefaultFont);
    // Counting the selected buttons rules out a second one, which the check on English alone would
    // miss.
    int selected = 0;
    for (auto& b : d->localeBtnsGroup->buttons) {
        selected += b->isSelected() ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(button(*d, "en").isSelected());
    EXPECT_FLOAT_EQ(d->scrollbar->value(), 1.0f); // English leads the list
    // Bold and 7 % larger while selected.
    LocaleToggle& en = button(*d, "en");
    EXPECT_EQ(en.localeName->text(), "<b>English</b>");
    EXPECT_FLOAT_EQ(en.localeName->fontSize(), en.fontSize * LocaleToggle::kSelectedScale);
}

TEST_F(LocaleDialogTest, ATapSwitchesTheLanguageFontsAndDirectionAtOnceAndStoresIt) {
    auto* speech = e.findObjectOfType<game::CharacterNarrative>(true);
    ASSERT_NE(speech, nullptr);
    LocaleDialog* d = openDialog();
    ASSERT_NE(d, nullptr);
    std::vector<std::string> changes;
    // Listening starts once the dialog is open, so the list holds the changes made by the taps and
    // nothing from the opening.
    loc.localeChanged.add([&](const plat::LocaleInfo& l) { changes.push_back(l.code); });

    choose(*d, "ja");
    EXPECT_EQ(loc.selectedLocale().code, "ja");
    // One tap must raise the change once, not once for each button or text that reacts.
    EXPECT_EQ(changes, std::vector<std::string>{"ja"});
    EXPECT_TRUE(button(*d, "ja").isSelected());
    EXPECT_FALSE(button(*d, "en").isSelected());
    EXPECT_EQ(plat::TextSystem::of(e).languageFont(), "NotoSansCJK");
    plat::GameObject* titleGo = findIn(d->gameObject(), "Title");
    ASSERT_NE(titleGo, nullptr);
    plat::Text* title = titleGo->getComponent<plat::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(drawn(*title).font, "NotoSansCJK");
    EXPECT_FALSE(drawn(*title).rightToLeft);

    choose(*d, "ar");
    EXPECT_EQ(loc.selectedLocale().code, "ar");
    EXPECT_EQ(drawn(*title).font, "NotoSansArabic");
    EXPECT_TRUE(drawn(*title).rightToLeft);
    EXPECT_EQ(title->text(), "اللغة"); // the open dialog's words follow at once
    // The map's menu lies behind the dialog and has to change its words while the dialog is still
    // open.
    plat::GameObject* mapSettings = findIn(menu->gameObject(), "SettingsButton");
    ASSERT_NE(mapSettings, nullptr);
    EXPECT_EQ(game::CaptionButton::captionOf(*mapSettings->getComponent<plat::Button>())->text(),
              "الإعدادات");
    // The speech window follows the locale-changed event.
    EXPECT_TRUE(speech->messageDialogText->rightToLeft());
    EXPECT_TRUE(speech->messageMonologText->rightToLeft());
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{&d->gameObject()}, true, true, {}});

    choose(*d, "de");
    // Going back to a left-to-right language shows that the direction is also cleared, not just
    // set.
    EXPECT_FALSE(speech->messageDialogText->rightToLeft());
    EXPECT_FALSE(drawn(*title).rightToLeft);
    EXPECT_EQ(drawn(*title).font, plat::FontLibrary::kDefaultFont);
    EXPECT_EQ(game::PlayerPrefs::GetString("selected_locale"), "de");
}

} // namespace

namespace {

// Every entry of the English tables, read in the selected locale.
std::vector<std::pair<std::string, std::string>> englishEntries() {
    // The entries come straight from the asset file, so a text that Localization failed to load
    // still appears in the list and is missed.
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/locale/en.json");
    const auto doc = nlohmann::json::parse(in);
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [table, entries] : doc.at("tables").items()) {
        for (const auto& [entry, text] : entries.items()) {
            (void)text;
            out.emplace_back(table, entry);
        }
    }
    return out;
}

TEST_F(LocaleDialogTest, EveryOfferedLanguageHasEveryTextItsFontAndItsDirection) {
    const auto entries = englishEntries();
    ASSERT_FALSE(entries.empty());
    // The loop runs over a copy, so it does not depend on what happens to the list inside loc
    // while the locale is switched.
    for (const plat::LocaleInfo& l : std::vector<plat::LocaleInfo>(loc.availableLocales())) {
        SCOPED_TRACE(l.code);
        // Cleared for each language, so that a message left by the one before is not counted
        // against this one.
        plat::Log::clearRecent();
        loc.setSelectedLocale(l.code);
        for (const auto& [table, entry] : entries) {
            EXPECT_TRUE(loc.getString(table, entry).has_value()) << table << "/" << entry;
        }
        // A text taken from a fallback language also has a value, so the log is what tells it from
        // a real translation.
        EXPECT_FALSE(plat::Log::contains("is missing in")) << "a text of " << l.code << " falls back";
        auto& text = plat::TextSystem::of(e);
        EXPECT_EQ(text.languageFont(), text.fonts().fontNameForLanguage(l.languageCode()));
        // Arabic is the one right-to-left language expected here; offering another means changing
        // this line.
        EXPECT_EQ(text.languageIsRightToLeft(), l.code == "ar");
        EXPECT_FALSE(l.nativeName.empty());
    }
}

// With a single language there is nothing to scroll: the bar stays at the top.
TEST(LocaleDialogOneLanguageTest, TheScrollBarStaysAtTheTop) {
    // Declared before the harness, so the folder is removed after the engine that reads it is
    // gone.
    test::TempDir dir;
    std::ofstream(dir.path() / "locales.json")
        << R"J({"locales": [{"code": "en", "nativeName": "English", "displayName": "English (en)"}]})J";
    test::Harness h;
    plat::Engine& e = h.engine();
    auto& loc = e.addSystem<plat::Localization>(dir.path());
    plat::Task<void> init = loc.initialize();
    h.step(2);
    ASSERT_EQ(loc.availableLocales().size(), 1u);
    auto& root = e.createObject("LocalDialog");
    root.addComponent<plat::Canvas>();
    auto& d = root.addComponent<LocaleDialog>();
    auto& group = root.addComponent<game::LocaleToggleGroup>();
    auto& b = e.createObject("Locale0", &root);
    b.addComponent<plat::Button>();
    auto& name = e.createObject("Name", &b).addComponent<plat::Text>();
    auto& toggle = b.addComponent<LocaleToggle>();
    toggle.localeName = &name;
    group.buttons.emplace_back(&toggle);
    auto& bar = e.createObject("Scrollbar", &root).addComponent<plat::Scrollbar>();
    // The bar starts away from the top, so the expected 1 can come from show and not from a
    // default.
    bar.setValue(0.3f);
    d.localeBtnsGroup = &group;
    d.scrollbar = &bar;
    // With one language, index / last would be 0 / 0, so show has to place the bar without that
    // division.
    d.show(nullptr);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    EXPECT_TRUE(toggle.isSelected());
    EXPECT_EQ(name.text(), "<b>English</b>");
}

} // namespace

namespace {

TEST_F(LocaleDialogTest, ATextWithItsOwnFontPerLanguageTakesItWhenTheLanguageChanges) {
    auto& go = e.createObject("Title", canvas);
    auto& text = go.addComponent<plat::Text>();
    auto& fonts = go.addComponent<game::LocalizeFontEvent>();
    // French is left out on purpose of the table, so the switch to it below has no font to apply.
    fonts.fontReference = {{"ja", "NotoSansCJK-Bold"}, {"de", "DejaVuSans-Bold"}};
    std::vector<std::string> raised;
    fonts.OnUpdateAsset.add([&](const std::string& f) { raised.push_back(f); });
    loc.setSelectedLocale("de");
    EXPECT_EQ(text.font(), "DejaVuSans-Bold");
    loc.setSelectedLocale("fr"); // none entered: kept
    EXPECT_EQ(text.font(), "DejaVuSans-Bold");
    loc.setSelectedLocale("ja");
    EXPECT_EQ(text.font(), "NotoSansCJK-Bold");
    // Three switches raise two events: keeping the old font for French is not reported as an
    // update.
    EXPECT_EQ(raised, (std::vector<std::string>{"DejaVuSans-Bold", "NotoSansCJK-Bold"}));
}

} // namespace
