#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "locations/code_items/school/CI_FlasksControl.h"
#include "locations/code_items/school/CI_SchoolControl.h"
#include "locations/code_items/school/CI_Skeleton.h"
#include "locations/code_items/school/LocSchool_CI.h"
#include "locations/code_items/school/SchoolCodeItemScene.h"
#include "support/LocationPlayFixture.h"

namespace {

// The school's code-item scene, loaded by its key and started from the code-item map.
class SchoolCodeItemTest : public test::LocationPlayFixture<game::LocSchool_CI> {
protected:
    void SetUp() override {
        LocationPlayFixture::SetUp();
        game::DataManager::SaveCodeItemInProgressFlag(true);
        play.seeAs(test::seenAsIn(game::schoolCodeItemLayoutPath()));
        bool loaded = false;
        auto load = assets->LoadPrefab<game::LocSchool_CI>(
            "CI_School", [this, &loaded](game::LocSchool_CI* l, std::exception_ptr) {
                loc = l;
                loaded = true;
            });
        ASSERT_TRUE(h.runUntil([&] { return loaded; }, 120));
        gm->StartGame(game::MapType::MapCodeItem, loc);
        h.runFor(0.12f);
        ASSERT_TRUE(play.closeSpeech());
        h.runFor(1.5f); // the bar's start scroll
    }
    bool active(const std::string& name) { return e.findObject(name) != nullptr; }
};

TEST_F(SchoolCodeItemTest, TheTeacherGivesTheCodeItemOnlyOnceSheHasHerGlasses) {
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::schoolCodeItemLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    play.tap("Teacher");
    EXPECT_EQ(clipOf("Teacher"), game::CI_SchoolControl::CLICK);
    EXPECT_FALSE(active("CodeItem"));
    play.drag("Glasses", "Teacher");
    EXPECT_EQ(clipOf("Teacher"), game::CI_SchoolControl::GLASS_PUT);
    play.pointer().tapObject("Teacher"); // ignored while she puts them on
    EXPECT_FALSE(active("CodeItem"));
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Teacher") == game::CI_SchoolControl::GLASS_IDLE; }, 2.0f));
    play.tap("Teacher");
    ASSERT_TRUE(active("CodeItem"));
    EXPECT_SCREEN_OK(h, screen);
    play.tap("CodeItem");
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f)); // the closing line
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), 1 << 1);
    ASSERT_TRUE(play.closeSpeech());
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::CI_School));
}

TEST_F(SchoolCodeItemTest, FlasksLiftOneByOneAndAllComeDownAfterTheLast) {
    auto& flasks = item<game::CI_FlasksControl>("Flasks");
    auto lifted = [&] {
        std::vector<int> out;
        for (std::size_t i = 0; i < flasks.flasks.size(); ++i) {
            if (flasks.flasks[i]->transform().localPosition().y > flasks.flasksOriginPos[i].y + 0.01f) {
                out.push_back(static_cast<int>(i));
            }
        }
        return out;
    };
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
    h.runFor(0.5f);
    EXPECT_TRUE(touchable("Notebook"));
}

TEST_F(SchoolCodeItemTest, TheSkeletonHopsWhenClicked) {
    play.tap("Skeleton");
    EXPECT_EQ(clipOf("Skeleton"), game::CI_Skeleton::HOP_HOP);
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Skeleton") == game::CI_Skeleton::IDLE; }, 2.0f));
}

} // namespace
