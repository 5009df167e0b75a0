#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "locations/part2/library/ItemLast_Library.h"
#include "locations/part2/library/ItemSafeLib.h"
#include "locations/part2/library/ItemSafeOldBook.h"
#include "locations/part2/library/LibraryScene.h"
#include "locations/part2/library/LocLibrary.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/TextMesh.h"
#include "support/FindInTurn.h"
#include "support/StoryLocationFixture.h"

#include <string>

namespace {

using game::ItemLast_Library;
using game::LocName;
using game::SwipeDirection;

// The library opened from the part-2 map, the story done up to it.
class LibraryTest : public test::StoryLocationFixture<game::LocLibrary> {
protected:
    void openLibrary() { open(LocName::Library, game::libraryLayoutPath()); }
    int found() const { return StoryLocationFixture::found(LocName::Library); }
    test::ScreenCheckOptions screen() const {
        test::ScreenCheckOptions s;
        s.seenAs = test::seenAsIn(game::libraryLayoutPath());
        return s;
    }
    bool touchable(const std::string& name) {
        auto* c = item<game::ItemInter>(name).attachedCollider();
        return c && c->enabled() && c->gameObject().activeInHierarchy();
    }
    // Dials a code on digit buttons named prefix0, prefix1, ...
    template <std::size_t N>
    void dial(const std::string& prefix, const std::array<int, N>& code) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = prefix + std::to_string(i);
            for (int n = 0; n < 10 && item<game::ItemSafeNumBtn>(name).CurrentNumber() != code[i]; ++n) {
                play.tap(name);
            }
        }
    }

    void findPoster() {
        // Two books off the left pile uncover the poster.
        play.swipe("Piles", SwipeDirection::right);
        h.runFor(0.6f);
        EXPECT_FALSE(touchable("RocketPoster"));
        play.swipe("Piles", SwipeDirection::right);
        h.runFor(0.6f);
        play.tap("RocketPoster");
    }
    void findClover() {
        for (SwipeDirection d : {SwipeDirection::down, SwipeDirection::right, SwipeDirection::down}) {
            play.swipe("OpenBook", d);
            h.runFor(0.7f);
        }
        play.tap("Clover");
    }
    void findCamera() {
        play.swipe("Rock1", SwipeDirection::right);
        h.runFor(0.7f);
        use("Hammer", "VaseSpot");
        use("Brush", "VaseSpot");
        ASSERT_TRUE(play.runUntil([&] { return !shown("CameraDust"); }, 4.0f)); // brushed clean
        play.tap("Camera");
    }
    void findNewspaper() {
        EXPECT_FALSE(touchable("Newspaper")); // too dark to read
        use("Match", "CandleWick");
        play.tap("Newspaper");
    }
    void findMedal() {
        play.swipe("Chair", SwipeDirection::right);
        h.runFor(0.8f);
        use("Coin", "OwlSlot");
        ASSERT_TRUE(play.runUntil([&] { return shown("WallPicture"); }, 3.0f));
        h.runFor(1.5f); // the shelf slides off it
        play.swipe("WallPicture", SwipeDirection::left);
        h.runFor(1.0f);
        play.swipe("SunPicture", SwipeDirection::left); // the code on the wall behind it
        h.runFor(1.0f);
        ASSERT_TRUE(shown("SafeCode"));
        EXPECT_EQ(item<plat::TextMesh>("SafeCode").text(), "408");
        dial("SafeBtn", game::ItemSafeLib::password);
        ASSERT_TRUE(shown("SafeOpen"));
        play.tap("Medal");
    }
    void findProjector() {
        play.swipe("Ladder", SwipeDirection::right);
        h.runFor(0.7f);
        EXPECT_TRUE(touchable("BookAboveProj"));
        play.swipe("BookAboveProj", SwipeDirection::left);
        h.runFor(0.7f);
        EXPECT_TRUE(touchable("Projector"));
        play.tap("Projector");
    }

    void findEverything(bool stored) {
        const test::FindSteps steps{
            {"RocketPoster", [&] { findPoster(); }}, {"Clover", [&] { findClover(); }},
            {"Camera", [&] { findCamera(); }},       {"Newspaper", [&] { findNewspaper(); }},
            {"Medal", [&] { findMedal(); }},         {"Projector", [&] { findProjector(); }},
        };
        EXPECT_SCREEN_OK(h, screen());
        test::findInTurn(
            h, steps, [&] { return stored ? found() : foundNow(); }, screen());
    }
    // On a replay nothing is stored: the finds are read from the findables.
    int foundNow() const {
        int mask = 0;
        for (const auto& f : loc->findables) {
            mask |= f && f->isFound() ? 1 << f->index() : 0;
        }
        return mask;
    }

    // The goal: the key from the web to the drawer, the old book's lock by the note beside it,
    // and the grille turned three times over the page.
    void readTheName() {
        auto& goal = item<ItemLast_Library>("Desk");
        // It drops from the web to the desk.
        ASSERT_TRUE(
            play.runUntil([&] { return glm::length(at("Key") - at("Web")) > 1.0f; }, kLastItemShow + 2.0f));
        h.runFor(1.0f);
        use("Key", "DrawerLock");
        h.runFor(1.0f);
        play.tap("OldBookInDrawer");
        ASSERT_TRUE(shown("BookClosed"));
        EXPECT_EQ(item<plat::TextMesh>("BookNoteDigits").text(), "2929");
        dial("LockBtn", game::ItemSafeOldBook::password);
        play.tap("LockHandle");
        ASSERT_TRUE(play.runUntil([&] { return shown("BookUnlocked"); }, 2.0f));
        play.tap("BookUnlocked");
        h.runFor(0.8f); // the desk top rises with the book open on it
        use("Grille", "GrilleSpot");
        for (int turn = 1; turn <= ItemLast_Library::TURNS; ++turn) {
            ASSERT_TRUE(play.runUntil([&] { return item<plat::Collider2D>("GrilleOnBook").enabled(); }, 4.0f))
                << "turn " << turn;
            play.tap("GrilleOnBook");
            EXPECT_EQ(goal.rotCount(), turn);
        }
        // Every slot of the name holds the letter it spells.
        ASSERT_TRUE(play.runUntil([&] { return goal.isGameFinished() && !shown("GrilleOnBook"); }, 5.0f));
        std::string spelt;
        for (const auto& slot : goal.lettersName) {
            const auto* letter = slot->getComponentInChildren<plat::TextMesh>(true);
            spelt += letter ? letter->text() : "?";
        }
        EXPECT_EQ(spelt, "HOUSEOFVELMIRA");
    }
};

TEST_F(LibraryTest, WalkthroughFindsEverythingAndTheGrilleSpellsTheName) {
    openLibrary();
    findEverything(true);
    readTheName();
    endsOnTheMap(LocName::Library);
}

TEST_F(LibraryTest, AReplayFromTheMapPlaysToTheNameAgain) {
    game::DataManager::SaveLocationCompleted(LocName::Library, true);
    openLibrary();
    findEverything(false);
    EXPECT_EQ(found(), 0);
    readTheName();
    endsOnTheMap(LocName::Library);
}

} // namespace
