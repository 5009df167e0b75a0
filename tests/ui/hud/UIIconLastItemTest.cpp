/*
 * Checks the goal icon on its own, without a location: its caption follows the selected language,
 * and its touches reach whoever listens. SetUp writes a small locale folder, finishes loading it
 * and then wires the icon to a Text by hand. The tests drive the icon through setUp, the locale
 * switch, clicked and reset.
 */
#include "ui/hud/UIIconLastItem.h"

#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight afterwards.
void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// The goal icon's caption in a locale folder of its own (English and German).
class UIIconLastItemTest : public ::testing::Test {
protected:
    test::Harness h;
    test::TempDir dir;
    plat::Localization* loc = nullptr;
    game::UIIconLastItem* icon = nullptr;
    plat::Text* caption = nullptr;

    void SetUp() override {
        write(dir.path() / "locales.json",
              R"j({"locales": [{"code": "en", "nativeName": "English", "displayName": "English (en)"},
                              {"code": "de", "nativeName": "Deutsch", "displayName": "German (de)"}]})j");
        write(dir.path() / "en.json", R"({"tables": {"UI": {"clue": "Find the clue"}}})");
        write(dir.path() / "de.json", R"({"tables": {"UI": {"clue": "Finde den Hinweis"}}})");
        plat::Localization::Options options;
        options.folder = dir.path();
        // The choice is fixed to English and storing it does nothing, so a locale switch in one
        // test leaves no trace for the next.
        options.loadChoice = [] { return std::string("en"); };
        options.storeChoice = [](const std::string&) {};
        options.systemLanguage = "en";
        auto& e = h.engine();
        loc = &e.addSystem<plat::Localization>(std::move(options));
        auto task = loc->initialize();
        h.runUntil([&task] { return task.isDone(); }, 10);

        // The batch stays open to the end of SetUp, so tr and findClueText are filled in before it
        // closes.
        plat::Engine::Batch batch(e);
        auto& canvas = e.createObject("Canvas");
        canvas.addComponent<plat::Canvas>();
        auto& goal = e.createObject("LastItem", &canvas);
        auto& label = e.createObject("Caption", &goal);
        caption = &label.addComponent<plat::Text>();
        icon = &goal.addComponent<game::UIIconLastItem>();
        icon->tr = &plat::RectTransform::of(goal);
        icon->findClueText = caption;
    }
};

TEST_F(UIIconLastItemTest, TheCaptionFollowsTheSelectedLocale) {
    icon->setUp({"UI", "clue"}, 5);
    EXPECT_EQ(icon->getItemIndex(), 5);
    EXPECT_EQ(caption->text(), "Find the clue");
    ASSERT_TRUE(loc->setSelectedLocale("de"));
    EXPECT_EQ(caption->text(), "Finde den Hinweis");
}

TEST_F(UIIconLastItemTest, WithoutATextEntryTheCaptionIsLeftAlone) {
    caption->setText("as built");
    // An empty entry still takes the index but must not bind the caption, so the later switch to
    // German finds nothing to update.
    icon->setUp({}, 2);
    loc->setSelectedLocale("de");
    EXPECT_EQ(caption->text(), "as built");
}

TEST_F(UIIconLastItemTest, ATouchSelectsTheGoalIconAndResetForgetsWhoListens) {
    int selections = 0;
    game::IUIItemClickable* selected = nullptr;
    icon->onIconSelected.add([&](game::IUIItemClickable* item) {
        ++selections;
        selected = item;
    });
    // Both ways in raise the event once each, which makes 2. After the reset a further click must
    // leave the count there.
    icon->clicked();
    icon->itemClicked();
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(selected, icon);
    icon->reset();
    icon->clicked();
    EXPECT_EQ(selections, 2);
}

} // namespace
