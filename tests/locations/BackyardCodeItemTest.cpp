#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/CodeItemFX.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/code_items/backyard/CI_Bird.h"
#include "locations/code_items/backyard/CI_ItemGoose.h"
#include "locations/code_items/backyard/CI_ItemMailBox.h"
#include "locations/code_items/backyard/LocBackyardCodeItem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "support/BackyardCodeItemSteps.h"

#include <set>

namespace {

using game::SwipeDirection;

// The code-item yard as the hunt reaches it, first on the code-item map after the bunker.
class BackyardCodeItemVisitTest : public test::BackyardCodeItemSteps {
protected:
    static int mask() { return game::PlayerPrefs::GetInt("bunker_code_items_state"); }
};

TEST_F(BackyardCodeItemVisitTest, WalkthroughTheMailboxGivesTheCodeItem) {
    playThrough(game::LocName::CI_Backyard, test::Visit::first, {}, [&] { takeTheEnvelopesCodeItem(); });
    EXPECT_EQ(mask(), 1); // the code item's bit 0
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem);
}

TEST_F(BackyardCodeItemVisitTest, TheCompletedSceneIsPlayedAgainToTheCodeItem) {
    playThrough(game::LocName::CI_Backyard, test::Visit::replay, {}, [&] { takeTheEnvelopesCodeItem(); });
    EXPECT_EQ(mask(), 1);
}

// The first visit, started.
class BackyardCodeItemTest : public BackyardCodeItemVisitTest {
protected:
    plat::Handle<game::LocBackyardCodeItem> loc;

    void SetUp() override {
        open(game::LocName::CI_Backyard);
        startPlay();
        loc = location<game::LocBackyardCodeItem>();
        ASSERT_TRUE(loc);
    }

    plat::Transform& node(const std::string& name) { return test::nodeNamed(loc->gameObject(), name); }
    bool codeItemTouchable() {
        auto* c = item<game::ItemDefClick>("CodeItem").attachedCollider();
        return c && c->enabled();
    }
};

TEST_F(BackyardCodeItemTest, TheMailboxGivesTheEnvelopeOnItsSecondSwipeAndOnlyTheCodeItemEndsTheScene) {
    test::ScreenCheckOptions screen;
    screen.seenAs = play.screen().seenAs;
    auto& mailBox = item<game::CI_ItemMailBox>("MailBox");
    // Its goal completed at once, and that ended nothing.
    EXPECT_FALSE(loc->isEnded());
    EXPECT_FALSE(speech->isOpened());

    // The other props only react.
    play.doubleTap("Goose");
    play.doubleTap("Chair");
    play.swipe("Branch", SwipeDirection::down);
    h.runFor(1.5f);
    EXPECT_EQ(item<plat::SkeletonAnimation>("Goose").currentAnimationName(), game::CI_ItemGoose::WALK);
    EXPECT_FALSE(loc->isCollected());

    play.swipe("MailBox", SwipeDirection::left);
    h.runFor(0.6f);
    EXPECT_EQ(mailBox.swipeCounter, 1);
    EXPECT_FALSE(codeItemTouchable()); // the envelope is still inside
    const glm::vec3 envelopeIn = node("Envelope").localPosition();

    play.swipe("MailBox", SwipeDirection::left);
    h.runFor(0.5f);
    EXPECT_FALSE(codeItemTouchable());                   // not before the envelope is out
    EXPECT_FALSE(mailBox.attachedCollider()->enabled()); // and the mailbox takes no more swipes
    h.runFor(0.6f);
    EXPECT_TRUE(codeItemTouchable());
    EXPECT_NE(node("Envelope").localPosition(), envelopeIn);
    EXPECT_SCREEN_OK(h, screen);
    EXPECT_EQ(mask(), 0);

    play.tap("CodeItem");
    ASSERT_TRUE(play.runUntil([&] { return loc->isCollected(); }, 8.0f));
    EXPECT_EQ(mask(), 1);            // the code item's bit 0
    ASSERT_TRUE(play.closeSpeech()); // the closing monologue
    h.runFor(0.5f);
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::CI_Backyard));
    EXPECT_TRUE(maps->gameObject().activeSelf());
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem);
}

// Each flight picks its own height, and the flights end with the scene: nothing keeps flying a
// bird that is gone.
TEST_F(BackyardCodeItemTest, BirdsFlyAtNewHeightsUntilTheSceneEnds) {
    auto& bird = item<game::CI_Bird>("BirdLow");
    std::set<float> heights{bird.transform().localPosition().y};
    bool facingRight = bird.transform().localScale().x < 0.0f;
    int flights = 1;
    for (int i = 0; i < 60 * 40; ++i) {
        h.step();
        const glm::vec3 p = bird.transform().localPosition();
        EXPECT_GE(p.y, bird.mostBottomPos - 1e-4f);
        EXPECT_LE(p.y, bird.mostTopPos + 1e-4f);
        const bool right = bird.transform().localScale().x < 0.0f;
        if (right != facingRight) {
            facingRight = right;
            ++flights;
            heights.insert(p.y);
        }
    }
    EXPECT_GE(flights, 3); // about ten seconds a crossing
    EXPECT_EQ(static_cast<int>(heights.size()), flights);
    const plat::TweenRef flight = bird.flight();
    EXPECT_TRUE(flight.isActive());

    // End the scene through its code item.
    play.swipe("MailBox", SwipeDirection::left);
    play.swipe("MailBox", SwipeDirection::left);
    h.runFor(1.2f);
    play.tap("CodeItem");
    ASSERT_TRUE(play.runUntil([&] { return loc->isCollected(); }, 8.0f));
    ASSERT_TRUE(play.closeSpeech());
    h.runFor(0.5f);
    EXPECT_FALSE(loc); // released
    EXPECT_FALSE(flight.isActive());
}

} // namespace
