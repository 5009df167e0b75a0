/*
 * Plays the school's code-item scene by gestures and checks the saved progress, the clips and the
 * objects that result. The two walkthroughs hand the teacher's step to playThrough, once as a
 * first visit and once as a replay. The finer tests use a fixture whose SetUp opens the scene and
 * starts play, so each begins from a freshly started visit and looks at one prop.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "locations/code_items/school/CI_FlasksControl.h"
#include "locations/code_items/school/CI_SchoolControl.h"
#include "locations/code_items/school/CI_Skeleton.h"
#include "locations/code_items/school/LocSchool_CI.h"
#include "support/SchoolCodeItemSteps.h"

namespace {

// The school's code-item scene as the hunt reaches it: the yard's code item collected, opened
// from the code-item map.
class SchoolCodeItemVisitTest : public test::SchoolCodeItemSteps {};

TEST_F(SchoolCodeItemVisitTest, WalkthroughTheTeacherGivesTheCodeItemOnceSheHasHerGlasses) {
    playThrough(game::LocName::CI_School, test::Visit::first, {}, [&] { giveTheTeacherHerGlasses(); });
    // The whole value is compared, so a lost item fails the test and so does an extra bit.
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), 0b11); // the yard's and the school's
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem);
}

TEST_F(SchoolCodeItemVisitTest, TheCompletedSceneIsPlayedAgainToTheCodeItem) {
    playThrough(game::LocName::CI_School, test::Visit::replay, {}, [&] { giveTheTeacherHerGlasses(); });
    // Collecting the item again on a replay neither clears a bit nor adds one.
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), 0b11);
}

// The first visit, started.
class SchoolCodeItemTest : public SchoolCodeItemVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::CI_School);
        startPlay();
    }
    bool active(const std::string& name) { return e.findObject(name) != nullptr; }
};

TEST_F(SchoolCodeItemTest, TheTeacherTakesNoClickWhilePuttingHerGlassesOn) {
    play.tap("Teacher");
    EXPECT_EQ(clipOf("Teacher"), game::CI_SchoolControl::CLICK);
    play.drag("Glasses", "Teacher");
    EXPECT_EQ(clipOf("Teacher"), game::CI_SchoolControl::GLASS_PUT);
    play.pointer().tapObject("Teacher"); // ignored while she puts them on
    // The same tap gives the item once the idle clip runs, so the clip alone makes the difference
    // here.
    EXPECT_FALSE(active("CodeItem"));
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Teacher") == game::CI_SchoolControl::GLASS_IDLE; }, 2.0f));
    play.tap("Teacher");
    EXPECT_TRUE(active("CodeItem"));
}

TEST_F(SchoolCodeItemTest, FlasksLiftOneByOneAndAllComeDownAfterTheLast) {
    auto& flasks = item<game::CI_FlasksControl>("Flasks");
    auto lifted = [&] {
        std::vector<int> out;
        for (std::size_t i = 0; i < flasks.flasks.size(); ++i) {
            // The 0.01 margin keeps rounding in the position from counting as a lift.
            if (flasks.flasks[i]->transform().localPosition().y > flasks.flasksOriginPos[i].y + 0.01f) {
                out.push_back(static_cast<int>(i));
            }
        }
        return out;
    };
    // Each row is the full set of raised flasks: {1} after the second click also says that flask 0
    // is down again. The fourth click leaves none up and the fifth starts the round anew.
    const std::vector<std::vector<int>> afterClick{{0}, {1}, {2}, {}, {0}};
    for (std::size_t c = 0; c < afterClick.size(); ++c) {
        play.tap("Flasks");
        EXPECT_EQ(lifted(), afterClick[c]) << "click " << c + 1;
    }
}

TEST_F(SchoolCodeItemTest, TheNotebookMovesOnlyWithNothingOnIt) {
    EXPECT_FALSE(touchable("Notebook")); // the eraser lies on it
    play.drag("Eraser", "DeskSpot");
    EXPECT_TRUE(touchable("Notebook"));
    play.drag("Pencil", "Notebook");
    EXPECT_FALSE(touchable("Notebook"));
    play.drag("Pencil", "DeskSpot"); // no place of the pencil: back to its cup
    // The pencil needs this time to leave the notebook before the check.
    h.runFor(0.5f);
    EXPECT_TRUE(touchable("Notebook"));
}

TEST_F(SchoolCodeItemTest, TheSkeletonHopsWhenClicked) {
    play.tap("Skeleton");
    EXPECT_EQ(clipOf("Skeleton"), game::CI_Skeleton::HOP_HOP);
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Skeleton") == game::CI_Skeleton::IDLE; }, 2.0f));
}

} // namespace
