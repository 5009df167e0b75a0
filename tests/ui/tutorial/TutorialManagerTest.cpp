/*
 * Checks the tutorial's stored flag, the swipe hand's animation names, and the texts and layout of
 * the tutorial display. The first two groups call static functions, with a harness present only
 * where preferences are written. The fixture instead boots the main scene for each test, takes the
 * shared manager and halts its routines, so the tests can call display operations directly and
 * read the resulting rectangles, strings and active flags.
 */
#include "ui/tutorial/TutorialManager.h"

#include "core/progress/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/MainSceneBoot.h"
#include "ui/tutorial/TutSwipe.h"

#include <gtest/gtest.h>

namespace {

using game::PlayerPrefs;
using game::TutorialManager;

TEST(TutorialFlag, OnlyAStoredOneCountsAsShown) {
    test::GameHarness h;
    // 2 and -1 are there to rule out a plain non-zero test: only exactly 1 may read as shown.
    for (auto [stored, shown] :
         {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}, std::pair{-1, false}}) {
        PlayerPrefs::SetInt(TutorialManager::IS_TUT_SHOWN_KEY, stored);
        EXPECT_EQ(TutorialManager::isTutShown(), shown) << stored;
    }
    // An absent key is a separate case from a stored 0, and must also read as not shown.
    PlayerPrefs::DeleteKey(TutorialManager::IS_TUT_SHOWN_KEY);
    EXPECT_FALSE(TutorialManager::isTutShown());
}

TEST(TutSwipe, HandAnimationsFollowTheDirection) {
    using game::SwipeDirection;
    EXPECT_STREQ(game::TutSwipe::getHandAnimName(SwipeDirection::up), "swipe_up");
    EXPECT_STREQ(game::TutSwipe::getHandAnimName(SwipeDirection::down), "swipe_2");
    EXPECT_STREQ(game::TutSwipe::getHandAnimName(SwipeDirection::right), "swipe");
    EXPECT_STREQ(game::TutSwipe::getHandAnimName(SwipeDirection::left), "swipe_3");
    // A value outside the four directions falls back to the same name as right.
    EXPECT_STREQ(game::TutSwipe::getHandAnimName(static_cast<SwipeDirection>(9)), "swipe");
}

// The main scene's tutorial, as the game boots it, driven by its display operations.
class TutorialManagerTest : public ::testing::Test {
protected:
    test::GameHarness h;
    TutorialManager* tm = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test dereferences a null
        // manager.
        ASSERT_NE(test::bootMainSceneToChooser(h), nullptr);
        tm = TutorialManager::shared();
        ASSERT_NE(tm, nullptr);
        tm->startTutorial(nullptr); // no location: only the display is used
        // Must follow startTutorial, so that no routine still running changes the display between
        // a call and its check.
        tm->stopAllRoutines();
    }
    float canvasH() const { return tm->canvasRT()->size().y; }
};

TEST_F(TutorialManagerTest, EachTextShowsItsMessageWithTheBracketedWordsInColour) {
    for (const std::string* text :
         {&tm->TUT_SHERIFF_TEXT, &tm->TUT_COLLECT_ITEM_TEXT, &tm->TUT_OPEN_SHELF_TEXT,
          &tm->TUT_HINT_ITEM_CLICK_TEXT, &tm->TUT_MOVE_HAT_TEXT, &tm->CRUMPLE_PAPER_MSG, &tm->THROW_PAPER_MSG,
          &tm->TUT_COLLECT_OTHER_TEXT}) {
        EXPECT_NE(text->find("<color=#9A1C00>"), std::string::npos) << *text;
        EXPECT_NE(text->find("</color>"), std::string::npos) << *text;
        // find_first_of matches either bracket, so one leftover "[" or "]" is enough to fail.
        EXPECT_EQ(text->find_first_of("[]"), std::string::npos) << *text;
    }
    EXPECT_EQ(tm->TUT_SHERIFF_TEXT, "Tap the <color=#9A1C00>sheriff's badge</color> to pick it up.");
    // A missing entry shows the placeholder, coloured all the same.
    tm->hatSwipeText = {"TutorialTexts", "noSuchEntry"};
    // The message strings are built from the entries here, so replacing an entry has no effect on
    // them until this runs again.
    tm->prepareTexts();
    EXPECT_EQ(tm->TUT_MOVE_HAT_TEXT, "Achtung! LocalizedString is null or have no translations");
}

TEST_F(TutorialManagerTest, TheLightBandAndTheTextAgainstItArePlacedAsTheCanvasSays) {
    tm->showLightArea(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(tm->itemLightArea->anchoredPosition().y, canvasH() * 0.5f);
    // The first argument is the band's height and the second its position, both as fractions of
    // the canvas height; a negative position is held at 0.
    tm->showLightArea(0.3f, -0.2f);
    EXPECT_FLOAT_EQ(tm->itemLightArea->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(tm->itemLightArea->size().y, canvasH() * 0.3f);

    // Text under a band low on the screen would fall below 0: it goes over the band instead.
    tm->showLightArea(0.2f, 0.1f);
    tm->showText("x", *tm->itemLightArea, 0.0f);
    const float bandY = tm->itemLightArea->anchoredPosition().y;
    const float bandH = tm->itemLightArea->size().y;
    const float boxBottom = tm->tutTextRt->anchoredPosition().y - tm->tutTextRt->size().y * 0.5f;
    // With position 0.1 and height 0.2, the box's bottom edge is expected at 0.1 + 0.1 = 0.2 of
    // the canvas height.
    EXPECT_FLOAT_EQ(boxBottom, bandY + bandH / 2.0f);

    // A plain text position is clamped so the box stays on the canvas.
    tm->showText("y", 0.99f);
    const float top = tm->tutTextRt->anchoredPosition().y + tm->tutTextRt->size().y * 0.5f;
    // The position is the box's centre, so half its height is added to find the top; 0.01 allows
    // for float rounding.
    EXPECT_LE(top, canvasH() + 0.01f);
    EXPECT_EQ(tm->tutText->text(), "y");
    tm->hideAllElements();
    EXPECT_FALSE(tm->tutTextRt->gameObject().activeSelf());
    EXPECT_FALSE(tm->itemLightArea->gameObject().activeSelf());
}

} // namespace
