#include "locations/part3/radad/TotemFaces.h"

#include "interaction/layout/LocationLayout.h"
#include "locations/part3/radad/ItemTotem.h"
#include "locations/part3/radad/RadadScene.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/time/Random.h"
#include "support/Harness.h"
#include "support/SceneLookup.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using game::TotemFaces;

TEST(TotemFacesTest, FacesWrapAtBothEnds) {
    struct Case {
        int value;
        int faces;
        int shown;
    };
    const Case cases[] = {
        {3, 3, 0}, {-1, 3, 2}, {0, 3, 0}, {2, 3, 2}, {1, 3, 1}, {4, 4, 0}, {-1, 4, 3}, {2, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TotemFaces::wrap(c.value, c.faces), c.shown) << c.value << " of " << c.faces;
    }
}

// Every start lies in 1..count-1, so an all-zero target is never met at the start.
TEST(TotemFacesTest, StartsAvoidTheFirstFaceOnEverySegment) {
    for (int count : {2, 3, 4, 5}) {
        plat::Random random(static_cast<std::uint32_t>(count * 17));
        for (int round = 0; round < 50; ++round) {
            const std::vector<int> starts = TotemFaces::startStates(count, random);
            ASSERT_EQ(starts.size(), static_cast<std::size_t>(count));
            for (int s : starts) {
                EXPECT_GE(s, 1) << count;
                EXPECT_LE(s, count - 1) << count;
            }
            EXPECT_FALSE(TotemFaces::matches(starts, std::vector<int>(static_cast<std::size_t>(count), 0)));
        }
    }
    plat::Random random(1);
    EXPECT_EQ(TotemFaces::startStates(1, random), std::vector<int>{0});
    EXPECT_TRUE(TotemFaces::startStates(0, random).empty());
}

TEST(TotemFacesTest, ASegmentNeedsAFaceForEveryStartTheCountCanDraw) {
    EXPECT_TRUE(TotemFaces::enoughFaces(3, 3));
    EXPECT_TRUE(TotemFaces::enoughFaces(5, 3));
    EXPECT_FALSE(TotemFaces::enoughFaces(2, 3)); // a start of 2 would wrap to 0
    EXPECT_FALSE(TotemFaces::enoughFaces(1, 3));
}

TEST(TotemFacesTest, WholeOnlyWhenEverySegmentShowsItsFace) {
    EXPECT_TRUE(TotemFaces::matches({0, 2, 1}, {0, 2, 1}));
    EXPECT_FALSE(TotemFaces::matches({0, 2, 2}, {0, 2, 1}));
    EXPECT_FALSE(TotemFaces::matches({0, 2}, {0, 2, 1}));
}

} // namespace

namespace {

// A segment with fewer faces than the totem has segments could be dealt a start past its last
// face: set-up leaves it out on its own face, untouchable, and says so; the others play on.
TEST(TotemSetUpTest, ASegmentShortOfFacesIsLeftOutWithALogLine) {
    test::GameHarness h;
    std::ifstream in(game::radadLayoutPath());
    nlohmann::json j = nlohmann::json::parse(in);
    j["tunables"]["Segment1_faces"] = "🐻,🐺";
    const auto layout = game::LocationLayout::fromJson(j, "radad.json with a segment short of faces");
    plat::GameObject* root = nullptr;
    {
        plat::Engine::Batch batch(h.engine());
        root = &game::buildRadad(h.engine(), layout);
    }
    plat::Log::clearRecent();
    root->setActive(true);
    h.step();
    int lines = 0;
    for (const auto& line : plat::Log::recent()) {
        lines += line.find("segment 1 has 2 faces") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    auto& shortOne = test::componentNamed<game::ItemTotem>(*root, "Segment1");
    EXPECT_EQ(shortOne.State(), 0);                  // its own face in the solved totem
    EXPECT_TRUE(shortOne.disableInteractionAtStart); // never swiped
    for (const char* name : {"Segment0", "Segment2"}) {
        auto& segment = test::componentNamed<game::ItemTotem>(*root, name);
        EXPECT_NE(segment.State(), 0) << name; // dealt a start away from its face
        EXPECT_FALSE(segment.disableInteractionAtStart) << name;
    }
}

} // namespace
