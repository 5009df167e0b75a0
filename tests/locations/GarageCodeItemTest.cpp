#include "core/progress/PlayerPrefs.h"
#include "locations/code_items/garage/BillyControl.h"
#include "locations/code_items/garage/CI_ToolboxControlGarage.h"
#include "locations/code_items/garage/CI_Typewriter.h"
#include "locations/code_items/garage/CI_TypewriterBtn.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/GarageCodeItemSteps.h"

#include <algorithm>

namespace {

using game::SwipeDirection;

// The garage's code-item scene as the hunt reaches it: the four code-item scenes before it done.
class GarageCodeItemVisitTest : public test::GarageCodeItemSteps {
protected:
    static int mask() { return game::PlayerPrefs::GetInt("bunker_code_items_state"); }
    // A key of the typewriter takes a touch.
    bool keyOn(const std::string& key) const { return item<plat::Collider2D>(key).enabled(); }
    void closeTheTypewriter() {
        play.click(play.pointer().toScreen({-7.2f, -1.0f})); // on the dark around it
        scopeScreenTo({});
    }
};

TEST_F(GarageCodeItemVisitTest, WalkthroughTheTypewriterGivesTheCodeItem) {
    playThrough(game::LocName::CI_Garage, test::Visit::first, {}, [&] { typeOutTheCodeItem(); });
    EXPECT_EQ(mask(), 31) << "the fifth code item completes the hunt";
    // The hunt over, the story map shows again: the scene has no replay from a map.
    EXPECT_EQ(maps->mapType, game::MapType::MapDefault);
}

// The first visit, started.
class GarageCodeItemTest : public GarageCodeItemVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::CI_Garage);
        startPlay();
    }
};

TEST_F(GarageCodeItemTest, AWrongWordIsPulledOutAndAfterTheFreshSheetTypingStartsAgain) {
    unlockTheTypewriter();
    openTheTypewriter();
    // The keys show their row's letters, laid out in rows inside the keys' area.
    const auto& view = item<game::CI_Typewriter>("TypewriterView");
    ASSERT_EQ(view.btns.size(), 26u);
    EXPECT_EQ(item<game::CI_TypewriterBtn>("Q").letterText->text(), "q");
    const plat::Bounds area = item<plat::SpriteRenderer>("ButtonsArea").bounds();
    for (const char* key : {"Q", "P", "A", "L", "Z", "M"}) {
        const glm::vec2 p = play.at(key);
        EXPECT_TRUE(p.x > area.min().x && p.x < area.max().x && p.y > area.min().y && p.y < area.max().y)
            << key;
    }
    EXPECT_GT(play.at("Q").y, play.at("A").y);
    EXPECT_GT(play.at("A").y, play.at("Z").y);

    type("QZ");
    EXPECT_EQ(play.textOf("PaperText"), "QZ") << "in capitals";
    play.tap("X"); // three letters, the wrong word
    EXPECT_FALSE(keyOn("W")) << "no letter while the sheet is replaced";
    EXPECT_TRUE(play.shown("Hand"));
    h.runFor(1.5f);
    EXPECT_EQ(play.textOf("PaperText"), "");
    EXPECT_TRUE(play.runUntil([&] { return keyOn("W"); }, 1.0f));
    EXPECT_EQ(timesPlayed("typewriterPaperCrumple"), 1);
    type(game::CI_Typewriter::KEY_WORD);
    EXPECT_TRUE(play.shown("CodeItem"));
    EXPECT_FALSE(keyOn("W")) << "solved, the keys are done";
}

TEST_F(GarageCodeItemTest, TheTypewriterClosedWhileTheSheetIsReplacedTypesAgainWhenOpened) {
    unlockTheTypewriter();
    openTheTypewriter();
    type("AB");
    play.tapNow("C");     // the wrong word: the hand comes for the sheet
    closeTheTypewriter(); // before it has taken it
    EXPECT_FALSE(play.shown("TypewriterView"));
    h.runFor(2.0f);
    openTheTypewriter();
    EXPECT_TRUE(keyOn("Q")) << "the keys work again";
    EXPECT_EQ(play.textOf("PaperText"), "");
    EXPECT_NEAR(test::nodeNamed(location<game::Location>()->gameObject(), "Paper").localPosition().y,
                layout().tunable("paperTypingPos"), 1e-3f);
    type(game::CI_Typewriter::KEY_WORD);
    EXPECT_TRUE(play.shown("CodeItem"));
}

TEST_F(GarageCodeItemTest, BillySaysNoBeforeTheBraAndHoldsHisKeyAgainWhenItIsDroppedOutside) {
    play.tap("Billy");
    EXPECT_EQ(clipOf("Billy"), game::BillyControl::CLICK_NO_BRA);
    EXPECT_EQ(timesPlayed("billyNo"), 1);
    h.runFor(1.0f);
    EXPECT_EQ(clipOf("Billy"), game::BillyControl::IDLE);

    auto& box = item<game::CI_ToolboxControlGarage>("Toolbox");
    for (SwipeDirection d : {SwipeDirection::down, SwipeDirection::left, SwipeDirection::right}) {
        play.swipe("Toolbox", d);
    }
    EXPECT_EQ(box.ind, 0) << "only a swipe up pulls a tool";
    pullTheTools();
    giveBillyHisBra();
    EXPECT_EQ(clipOf("Billy"), game::BillyControl::KEY_IDLE);
    const int before = timesPlayed("billyNo");
    play.tap("Billy"); // holding out the key: nothing
    EXPECT_EQ(timesPlayed("billyNo"), before);

    play.dragTo("BillyKey", at("Toolbox") + glm::vec2(0.0f, 1.5f)); // nowhere near the cabinet
    h.runFor(0.2f);
    EXPECT_EQ(clipOf("Billy"), game::BillyControl::KEY_IDLE) << "he holds it again";
    EXPECT_FALSE(play.shown("Typewriter"));

    play.swipe("Toolbox", SwipeDirection::up); // the box empty: its key is given
    h.runFor(0.7f);
    const glm::vec2 keyAt = at("ToolboxKey");
    use("ToolboxKey", "TypewriterLock");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("ToolboxKey"), keyAt), 0.0f, 0.01f) << "the cabinet is still shut";
    play.swipe("Toolbox", SwipeDirection::up); // nothing more in it
    EXPECT_EQ(box.ind, static_cast<int>(box.originTools.size()));
}

TEST_F(GarageCodeItemTest, TheWheelTakesNoClickWhileItWobbles) {
    play.tapNow("Wheel");
    h.runFor(0.3f);
    EXPECT_FALSE(touchable("Wheel"));
    h.runFor(1.2f);
    EXPECT_TRUE(touchable("Wheel"));
    EXPECT_NEAR(test::nodeNamed(location<game::Location>()->gameObject(), "Wheel").localEulerAngles().z, 0.0f,
                1e-3f);
}

} // namespace
