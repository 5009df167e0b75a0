/*
 * Builds a small location from a parsed layout and checks that its objects land where the layout
 * says, that lookups by name return the same component, and that each mistake throws an error
 * carrying the name or index at fault. The fixture opens an engine batch, hands the layout to the
 * builder and makes the root before "A" and "B", so each fixture test starts with that hierarchy
 * in place. The squirrel test builds the whole backyard in a batch of its own, closes it, then
 * activates the root and counts animation starts over time.
 */
#include "interaction/layout/LocationBuilder.h"

#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "locations/part1/backyard/ItemSquirell.h"
#include "locations/part1/backyard/LocBackyard.h"
#include "platform/anim/SkeletonAnimation.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class Spot : public game::Location {
public:
    game::LocName locName() const override { return game::LocName::Backyard; }
};

// Two click items on a root; every mistake a location's code can make fails the build by name.
class LocationBuilderTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    // Members are constructed in the order written: the harness, its engine, the batch, the
    // layout, then the builder that takes both. Keep that order when adding one.
    plat::Engine::Batch batch{e};
    game::LocationLayout layout = game::LocationLayout::fromJson(
        nlohmann::json::parse(R"({"objects": {"A": {"pos": [1, 2]}, "B": {"collider": "circle"}}})"),
        "t.json");
    game::LocationBuilder b{e, layout};
    Spot* loc = nullptr;

    void SetUp() override {
        loc = &b.root("Spot").addComponent<Spot>();
        b.object("A");
        b.object("B");
    }

    // FAIL returns from this helper alone, so the calling test goes on to its next mistake. An
    // exception of another type is not caught here and fails the test by itself.
    static void expectThrowNaming(const std::function<void()>& f, const std::string& name) {
        try {
            f();
            FAIL() << "no failure for " << name;
        } catch (const std::runtime_error& err) {
            EXPECT_NE(std::string(err.what()).find(name), std::string::npos) << err.what();
        }
    }
};

TEST_F(LocationBuilderTest, PlacesObjectsAndFindsThemByName) {
    EXPECT_EQ(b.find("A").transform().localPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(b.find("A").transform().parent(), &b.find("Spot").transform());
    auto& item = b.item<game::ItemDefClick>("B");
    EXPECT_EQ(&b.get<game::ItemDefClick>("B"), &item);
}

TEST_F(LocationBuilderTest, FailsLoudlyOnWhatDoesNotExist) {
    auto& a = b.item<game::ItemDefClick>("A");
    expectThrowNaming([&] { b.find("Nobody"); }, "Nobody");
    expectThrowNaming([&] { b.object("Missing"); }, "Missing");
    // "A" was already made in SetUp, so a second object of that name is refused.
    expectThrowNaming([&] { b.object("A"); }, "A");
    expectThrowNaming([&] { b.bind(a.actionFinishedEvent, "Nobody", "FeedMe"); }, "Nobody");
    // "B" exists here but has nothing called "FeedMe", so the message names the method, not the
    // object.
    expectThrowNaming([&] { b.bind(a.actionFinishedEvent, "B", "FeedMe"); }, "FeedMe");
    expectThrowNaming([&] { b.skeleton("A", {"idle"}); }, "A");
    expectThrowNaming([&] { b.sound("knock"); }, "knock");
}

TEST_F(LocationBuilderTest, FindableIndicesAreFixedUniqueAndFitTheMask) {
    b.findable(*loc, "B", 3);
    // Index 3 makes the list four long: the index is the position, not the order of adding.
    ASSERT_EQ(loc->findables.size(), 4u);
    EXPECT_EQ(loc->findables[3].get(), b.find("B").getComponent<game::Findable>());
    // 3 is already held by "B"; 32 and -1 fall outside the accepted range.
    expectThrowNaming([&] { b.findable(*loc, "A", 3); }, "3");
    expectThrowNaming([&] { b.findable(*loc, "A", 32); }, "32");
    expectThrowNaming([&] { b.findable(*loc, "A", -1); }, "-1");
}

// A squirrel not set to start disabled laughs from its initialisation on.
TEST(BackyardSquirrel, LaughsFromInitialisationWhenNotStartedDisabled) {
    test::GameHarness h;
    plat::GameObject* root = nullptr;
    {
        plat::Engine::Batch batch(h.engine());
        root = &game::buildBackyard(h.engine());
    }
    game::ItemSquirell* squirrel = root->getComponentInChildren<game::ItemSquirell>(true);
    ASSERT_NE(squirrel, nullptr);
    // Set before the activation and Init, so the flag is in place when the squirrel initialises.
    squirrel->disableInteractionAtStart = false;
    int laughs = 0;
    squirrel->skAnim->onStart.add([&](plat::TrackEntry&) { ++laughs; });
    root->setActive(true);
    root->getComponent<game::LocBackyard>()->Init(nullptr, nullptr, nullptr);
    h.runFor(0.6f);
    // The waits add up: no start by 0.6 s, one by 0.8 s and two by 5.8 s.
    EXPECT_EQ(laughs, 0);
    h.runFor(0.2f);
    EXPECT_EQ(laughs, 1);
    h.runFor(5.0f);
    EXPECT_EQ(laughs, 2);
}

} // namespace
