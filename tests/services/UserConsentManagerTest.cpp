/*
 * Checks the privacy consent from the first start to the stored answer, then the parts beneath it.
 * The start-up tests boot the whole game: without an answer the window holds the start scene until
 * the player accepts, and with one the main scene follows directly. The answer lives in the
 * preference "cons". Later tests open the window without booting the game, and the last ones call
 * UserConsentLanguage and UserConsentLocalization on their own to check captions, language codes
 * and the fallback to English.
 */
#include "services/UserConsentManager.h"

#include "app/GameBoot.h"
#include "app/GameDataAssets.h"
#include "app/GameInitialization.h"
#include "BuildPaths.h"
#include "platform/log/Log.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/net/WebService.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/UserConsentLanguage.h"
#include "services/UserConsentLocalization.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/ScopedEnv.h"
#include "support/ScreenChecks.h"
#include "ui/consent/GDPRWindowController.h"
#include "ui/consent/HindiBlockController.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::GDPRWindowController;
using game::UserConsentLanguage;
using game::UserConsentLocalization;
using game::UserConsentManager;

// The system locale as the environment gives it, for one test.
struct SystemLocale {
    test::ScopedEnv all;
    test::ScopedEnv messages;
    test::ScopedEnv lang;
    // LC_ALL and LC_MESSAGES rank above LANG, so they get no value here and LANG alone decides,
    // whatever the machine running the test has set.
    explicit SystemLocale(const char* value)
        : all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", value) {}
};

struct Consent {
    test::GameHarness h;
    // e, prefs and company are each initialised from a member above them, so the order of these
    // lines matters.
    plat::Engine& e = h.engine();
    plat::Prefs& prefs = e.system<plat::Prefs>();
    std::string company = e.system<plat::Settings>().getString("consent.companyName");

    // A player who has seen the intro: past the consent the start goes to the main scene.
    Consent() { prefs.setInt(game::GameInitialization::IS_CUT_SCENE_SHOW, 1); }

    // Searches anew on each call and gives null when there is no window, so it serves to wait for
    // the window as well as to see it gone.
    GDPRWindowController* window() { return e.findObjectOfType<GDPRWindowController>(); }
    bool waitForWindow() {
        return h.runUntil([&] { return window() != nullptr; }, 10);
    }
    std::string scene() { return e.scenes().activeScene().name(); }
    void click(plat::Button* button) {
        // ASSERT_NE leaves only this helper: with a missing button the test is marked as failed,
        // but its body goes on.
        ASSERT_NE(button, nullptr);
        test::ContentDriver(h).click(button->gameObject());
    }
};

struct LanguageCase {
    const char* systemLocale;
    const char* iso;
    const char* header;
    const char* accept;
    const char* font;
};

TEST(UserConsentManagerTest, TheFirstStartShowsTheWindowInTheSystemLanguageAndWaitsForAccept) {
    // The code and the texts are found separately. fr_CA keeps its own code fr-ca and shows the
    // French texts, Hebrew is looked up under its older code iw, and a locale without an entry
    // changes the code itself to en-us.
    const std::vector<LanguageCase> cases = {
        {"de_DE.UTF-8", "de-de", "Deine Privatsphäre", "Akzeptieren", "DejaVuSans"},
        {"fr_CA.UTF-8", "fr-ca", "Votre vie privée", "Accepter", "DejaVuSans"}, // by its language
        {"th_TH.UTF-8", "th-th", "ความเป็นส่วนตัวของคุณ", "ยอมรับ", "NotoSansThai"},
        {"he_IL.UTF-8", "iw-il", "הפרטיות שלך", "אישור", "DejaVuSans"},
        {"ar_EG.UTF-8", "ar-eg", "خصوصيتك", "قبول", "DejaVuSans"},
        {"sw_KE.UTF-8", "en-us", "Your privacy", "Accept", "DejaVuSans"}, // no such entry
        {"C", "en-us", "Your privacy", "Accept", "DejaVuSans"},           // no language at all
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.systemLocale);
        // Set before the engine is built and the game boots, so the start already sees this
        // locale. It is also destroyed after t, which keeps it in force for the whole run.
        SystemLocale locale(c.systemLocale);
        Consent t;
        // The log is shared by the whole process, so lines from the row before would otherwise
        // satisfy the checks below.
        plat::Log::clearRecent();
        game::bootGame(t.e);
        ASSERT_TRUE(t.waitForWindow());
        GDPRWindowController& w = *t.window();
        EXPECT_EQ(w._headerText->text(), c.header);
        EXPECT_EQ(w._acceptText->text(), c.accept);
        EXPECT_EQ(w._headerText->font(), c.font);
        EXPECT_NE(w._gdprText->text().find(t.company), std::string::npos);
        EXPECT_EQ(UserConsentManager::Instance().localization()->currentLanguage, c.iso);
        // Only a language the window does not offer is worth an error; no language at all is not.
        EXPECT_EQ(plat::Log::contains("Can't find language with iso"),
                  std::string(c.systemLocale).rfind("sw", 0) == 0);
        EXPECT_TRUE(plat::Log::contains("GDPR answer was received: False."));
        EXPECT_SCREEN_OK(t.h);

        // Start-up waits on its screen until the player accepts.
        t.h.runFor(3.0f);
        EXPECT_EQ(t.scene(), "StartScene");
        EXPECT_FALSE(plat::Log::contains("START__"));
        // Until the player accepts, the key is missing altogether; waiting must not store a "no".
        EXPECT_FALSE(t.prefs.hasKey("cons"));
        t.click(w._acceptButton.get());
        EXPECT_EQ(t.prefs.getInt("cons"), 1);
        EXPECT_TRUE(UserConsentManager::HasUserConsent());
        EXPECT_TRUE(t.h.runUntil([&] { return t.scene() == "MainScene"; }, 600));
        // Looked up again instead of through w, which refers to a window that no longer exists.
        EXPECT_EQ(t.window(), nullptr);
    }
}

TEST(UserConsentManagerTest, AStoredAnswerLetsTheNextStartGoOnWithoutTheWindow) {
    Consent t;
    t.prefs.setInt("cons", 1);
    plat::Log::clearRecent();
    game::bootGame(t.e);
    bool everShown = false;
    EXPECT_TRUE(t.h.runUntil(
        [&] {
            // Looks at every poll, because a window that opened and closed on the way would not
            // show in a check made after the main scene is reached.
            everShown = everShown || t.window() != nullptr;
            return t.scene() == "MainScene";
        },
        600));
    EXPECT_FALSE(everShown);
    EXPECT_TRUE(
        plat::Log::contains("[Quenmar User Consent Manager] 3.0 version initialized!\nGDPR answer was "
                            "received: True."));
}

TEST(UserConsentManagerTest, TheWindowShownFromTheSettingsOpensTheLinksAndStoresNothing) {
    Consent t;
    // bootGame() is not called in this test, so the game's data assets are registered by hand.
    game::registerGameDataAssets(t.e);
    // Records the addresses in place of opening them, in the order of the clicks, which the
    // comparison below relies on.
    auto& opener = t.e.system<plat::WebService>().useOpener<plat::RecordingUrlOpener>();
    UserConsentManager::Instance().ShowGdprWithoutConsent();
    ASSERT_TRUE(t.waitForWindow());
    EXPECT_SCREEN_OK(t.h);
    GDPRWindowController& w = *t.window();
    t.click(w._termsButton.get());
    t.click(w._privacyButton.get());
    const auto& settings = t.e.system<plat::Settings>();
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{settings.getString("links.termsPage"),
                                                         settings.getString("links.privacyPage")}));
    ASSERT_NE(t.window(), nullptr); // the links leave the window up
    t.click(w._acceptButton.get());
    t.h.step();
    EXPECT_EQ(t.window(), nullptr);
    // The same accept button that stores 1 at start-up only closes the window here.
    EXPECT_FALSE(t.prefs.hasKey("cons"));
    EXPECT_FALSE(UserConsentManager::HasUserConsent());
}

TEST(UserConsentManagerTest, HindiSetsTheCompanyNameApartByItsLength) {
    for (const std::string name : {"Short Co", "A Much Longer Company"}) {
        SCOPED_TRACE(name);
        Consent t;
        GDPRWindowController& w = GDPRWindowController::build(t.e);
        // The body text begins with the company name, as it does in the real layout for Hindi, and
        // the name is also passed by itself so that the window can split the two.
        w.Initialize([] {}, "आपकी गोपनीयता", name + " और उसके साझेदार आपके डेटा का उपयोग करते हैं।", "उपयोग की शर्तें",
                     "गोपनीयता नीति", "", "", "स्वीकार करें", true, false, false, name, "", "hi");
        t.h.step();
        game::HindiBlockController& block = *w.hindiBlockController;
        // The limit is 12: "Short Co" has 8 characters and takes the short block, "A Much Longer
        // Company" has 21 and takes the long one. size() counts bytes, which equals characters
        // only because both names are plain ASCII.
        const bool isLong = name.size() >= 12;
        EXPECT_FALSE(w._gdprText->gameObject().activeSelf());
        EXPECT_TRUE(block.gameObject().activeSelf());
        EXPECT_EQ(block.longCompanyNameBlock->activeSelf(), isLong);
        EXPECT_EQ(block.shortCompanyNameBlock->activeSelf(), !isLong);
        EXPECT_EQ((isLong ? block.longCompanyNameTextView : block.shortCompanyNameTextView)->text(), name);
        // The name and the blank after it are cut from the front, since the name already stands in
        // its own block.
        EXPECT_EQ(w.hindiBodyText->text(), "और उसके साझेदार आपके डेटा का उपयोग करते हैं।");
        EXPECT_EQ(w._headerText->font(), "NotoSansDevanagari");
        EXPECT_SCREEN_OK(t.h);
    }
}

TEST(UserConsentLanguageTest, TermsAndPrivacyCaptionsBreakAtTheLastBlankFromEighteenCharacters) {
    // From 18 characters on, the last blank becomes a line break. In "Politique de
    // confidentialité" that is the blank after "de", not the one after "Politique". In
    // "Nutzungsbedingungen " it is the final character, so the break is trimmed away and one line
    // remains.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Terms of Use", "Terms of Use"},                                  // 12: one line
        {" Privacy Policy ", "Privacy Policy"},                            // short: trimmed
        {"Conditions d’utilisation", "Conditions\nd’utilisation"},         // 24 characters
        {"Politique de confidentialité", "Politique de\nconfidentialité"}, // the last blank
        {"Nutzungsbedingungen ", "Nutzungsbedingungen"},                   // the last blank is the end
        {"Datenschutzerklärung", "Datenschutzerklärung"},                  // none to break at
        {"Условия использования", "Условия\nиспользования"},               // counted in characters
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(UserConsentLanguage::ButtonText(text), expected) << text;
    }
}

TEST(UserConsentLanguageTest, TheMainTextNamesTheCompany) {
    UserConsentLanguage en;
    en.languageIso = "en-US";
    // The placeholder occurs twice to show that each one is replaced, and the blanks and line end
    // around the text are trimmed.
    en.GDPRDescription = "  <companyname> shows ads. <companyname> thanks you.\n";
    EXPECT_EQ(en.Description("Acme"), "Acme shows ads. Acme thanks you.");
    UserConsentLanguage he;
    he.languageIso = UserConsentLanguage::HebrewIso;
    // No GDPRDescription is set for this entry, yet a text comes back, so the Hebrew main text
    // does not depend on that field. It must carry the name passed in and no fixed one.
    const std::string hebrew = he.Description("Acme");
    EXPECT_NE(hebrew.find("Acme"), std::string::npos);
    EXPECT_EQ(hebrew.find("Quenmar"), std::string::npos);
    EXPECT_TRUE(he.goesOverflow());
    EXPECT_FALSE(en.goesOverflow());
}

TEST(UserConsentLocalizationTest, TheDeviceLanguageChoosesAnEntryOrFallsBackToEnglish) {
    // Whatever follows a dot or @ is dropped, the rest is put in lower case and joined by hyphens,
    // and at most two parts are kept: "zh-Hant-TW" becomes "zh-hant".
    const std::vector<std::pair<std::string, std::string>> codes = {
        {"de_DE.UTF-8", "de-de"},
        {"sr_RS@latin", "sr-rs"},
        {"zh-Hant-TW", "zh-hant"},
        {"he_IL", "iw-il"},
        {"TH", "th"},
        {"", ""},
    };
    for (const auto& [code, iso] : codes) {
        EXPECT_EQ(UserConsentLocalization::NormalizeIso(code), iso) << code;
    }
    auto texts = UserConsentLocalization::load(GAME_ASSETS_DIR);
    // An entry may match on the language alone: "pt-pt" has none of its own and takes pt-BR, and
    // "hi-in" takes hi. An unknown or empty code gives en-US.
    const std::vector<std::pair<std::string, std::string>> choices = {
        {"pt-br", "pt-BR"}, {"pt-pt", "pt-BR"}, {"hi-in", "hi"},
        {"iw-il", "iw-IL"}, {"xx-yy", "en-US"}, {"", "en-US"},
    };
    for (const auto& [device, entry] : choices) {
        // The same object is used throughout, so each choice must fully replace the one before.
        texts->choose(device);
        EXPECT_EQ(texts->current().languageIso, entry) << device;
    }
}

TEST(UserConsentLocalizationTest, ABrokenTextsFileLeavesEnglish) {
    test::TempDir dir;
    // An ofstream creates the file but not its folder.
    std::filesystem::create_directories(dir.path() / "consent");
    // The JSON stops in the middle of an entry. The unnamed stream closes at the end of this
    // statement, so the text is on disk before load() reads it.
    std::ofstream(dir.path() / UserConsentLocalization::kFile) << "{\"localizations\": [ {\"languageIso\": ";
    plat::Log::clearRecent();
    auto texts = UserConsentLocalization::load(dir.path());
    EXPECT_TRUE(plat::Log::contains("Can't read the texts"));
    // A German device still gets English, as no entry could be read from the file.
    texts->choose("de-de");
    EXPECT_EQ(texts->current().Header(), "Your privacy");
    EXPECT_EQ(texts->current().Accept(), "Accept");
}

} // namespace
