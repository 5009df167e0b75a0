/*
 * Pins down the base behaviour that items share: initialisation, finishing, origin capture, crash
 * keys and debug outlines. A probe subclass logs the virtual calls and passes the state changes on
 * to the base, so a test can compare the order of calls as well as the resulting state. The tests
 * create a probe, let a frame pass and then initialise it, except for one that initialises itself.
 * The outlines depend on two static debug switches, which the fixture clears after every test.
 */
#include "interaction/items/ItemInter.h"

#include "core/run/DebugDataContainer.h"
#include "interaction/InteractionScene.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/sdk/CrashReporter.h"
#include "support/LocationRunFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes down the virtual steps of the finish sequence.
class ProbeItem : public game::ItemInter {
public:
    // Filled from construction onwards, including during initialisation, so a test interested in
    // later calls has to clear it first.
    std::vector<std::string> steps;
    void setIsPlaced(bool placed) override {
        steps.push_back(placed ? "placed" : "unplaced");
        // The base call keeps isPlaced truthful; logging alone would leave the item's state
        // unchanged.
        ItemInter::setIsPlaced(placed);
    }
    // Logs without calling the base, so finishing a probe plays no sound. The other two overrides
    // do forward.
    void playActionFinishedSound() override { steps.push_back("sound"); }
    void enableInteraction(bool on) override {
        steps.push_back(on ? "enable" : "disable");
        ItemInter::enableInteraction(on);
    }
};

class ItemInterTest : public test::InteractionScene {
protected:
    // The switches are static and outlive the scene. Left on, they would make later tests in the
    // same process draw outlines.
    void TearDown() override {
        game::DebugDataContainer::IsDebugEnabled = false;
        game::DebugDataContainer::ShowCollider = false;
        InteractionScene::TearDown();
    }
};

TEST_F(ItemInterTest, FinishRunsItsStepsInOrderEveryTime) {
    auto& probe = item<ProbeItem>("Probe", {0, 0});
    // With this off, a finish ends by enabling interaction, which gives the last entry of the
    // expected list and leaves the collider on.
    probe.disableInteractionAtFinish = false;
    h.step();
    probe.InitializeItem(nullptr);
    // Drops what initialisation logged, so the list starts at the first finish.
    probe.steps.clear();
    probe.actionFinishedCallback.add([&] { probe.steps.push_back("callback"); });
    probe.actionFinishedEvent.addListener([&] { probe.steps.push_back("event"); });
    probe.actionFinished();
    // An item that is already placed goes through the whole sequence again, which makes ten
    // entries in all. Listeners that must act once have to guard themselves.
    probe.actionFinished();
    const std::vector<std::string> once = {"placed", "sound", "callback", "event", "enable"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(probe.steps, twice);
    EXPECT_TRUE(probe.isPlaced());
    EXPECT_TRUE(probe.attachedCollider()->enabled());
    probe.ResetItem();
    EXPECT_FALSE(probe.isPlaced());
}

TEST_F(ItemInterTest, InitialisationBindsAndSwitchesThroughTheVirtualSlot) {
    auto& probe = item<ProbeItem>("Probe", {1, 2});
    // Makes initialisation switch interaction off. The log must then hold a single disable, with
    // no enable before it.
    probe.disableInteractionAtStart = true;
    probe.changeWorldZPos = true;
    // The depth is changed before the origin is captured, so the stored origin has z -3 and not
    // the 0 the item was created with.
    probe.worldZPos = -3.0f;
    probe.transform().setLocalEulerAngles({0, 0, 30});
    h.step();
    int inits = 0;
    probe.onInitialized.add([&] { ++inits; });
    probe.InitializeItem(nullptr);
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(probe.isInitialized());
    EXPECT_EQ(probe.transform().position(), glm::vec3(1, 2, -3)); // only z moves
    EXPECT_EQ(probe.originPos(), glm::vec3(1, 2, -3));
    EXPECT_NEAR(probe.originLocRotationEuler().z, 30.0f, 1e-3f);
    EXPECT_EQ(probe.cam(), cam);
    EXPECT_EQ(probe.steps, std::vector<std::string>{"disable"});
    EXPECT_FALSE(probe.attachedCollider()->enabled());
}

TEST_F(ItemInterTest, ReparentingRecapturesTheOrigin) {
    auto& probe = item<ProbeItem>("Probe", {1, 1});
    auto& holder = e.createObject("Holder", root);
    holder.transform().setPosition({5, 0, 0});
    holder.transform().setLocalScale({2, 2, 1});
    h.step();
    probe.InitializeItem(nullptr);
    // Keeps the world pose, so the local values change: ((1 - 5) / 2, (1 - 0) / 2) = (-2, 0.5) and
    // scale 1 / 2 = 0.5. The item has to notice the new parent itself, as nothing here asks it to
    // capture again.
    probe.transform().setParent(&holder.transform(), true);
    EXPECT_EQ(probe.originLocPos(), glm::vec3(-2, 0.5f, 0));
    EXPECT_EQ(probe.originPos(), glm::vec3(1, 1, 0));
    EXPECT_EQ(probe.originScale(), glm::vec2(0.5f, 0.5f));
}

TEST_F(ItemInterTest, SelfInitialisingItemHasNoLocation) {
    auto& self = item<ProbeItem>("Self", {0, 0});
    // Start does the initialising during the next frame, without a caller to pass a location in.
    self.initItselfAtStart = true;
    h.step();
    EXPECT_TRUE(self.isInitialized());
    EXPECT_EQ(self.location(), nullptr);
}

TEST_F(ItemInterTest, MissingColliderWritesTheCrashKeysAndCarriesOn) {
    auto& locObject = e.createObject("Backyard");
    auto& loc = locObject.addComponent<test::TestLocation>();
    auto& go = e.createObject("Broken", &locObject);
    // Added without a collider on purpose. The item must report that and go on, and the location
    // and object names are what the crash keys are expected to carry.
    auto& broken = go.addComponent<ProbeItem>();
    h.step();
    broken.Initialize(&loc); // enables interaction: no collider to switch
    auto& crash = e.system<plat::CrashReporter>();
    EXPECT_EQ(crash.customKey("enable_inter_is_collider_null"), "True");
    EXPECT_EQ(crash.customKey("enable_inter_loc_name"), "Backyard");
    EXPECT_EQ(crash.customKey("enable_inter_item_name"), "Broken");
    // The key includes the colon and the trailing space; the lookup uses the exact text.
    EXPECT_EQ(crash.customKey("loc_1: "), "Backyard");
    broken.actionFinished(); // and again, without a crash
    EXPECT_TRUE(broken.isPlaced());
}

TEST_F(ItemInterTest, DebugColliderOutlineForBoxesAndPolygonsOnly) {
    game::DebugDataContainer::IsDebugEnabled = true;
    game::DebugDataContainer::ShowCollider = true;
    auto& box = item<ProbeItem>("Box", {0, 0});
    auto& boxCol = *box.gameObject().getComponent<plat::BoxCollider2D>();
    boxCol.setSize({2, 1});
    // The offset moves the box off the item's centre, so its top-left corner is (0.5 - 1, 0 + 0.5)
    // = (-0.5, 0.5). A turn of 90 degrees maps (x, y) to (-y, x), giving (-0.5, -0.5). Leaving out
    // either the offset or the turn would give another point.
    boxCol.setOffset({0.5f, 0});
    box.transform().setLocalEulerAngles({0, 0, 90});

    auto& polyObject = e.createObject("Poly", root);
    polyObject.addComponent<plat::PolygonCollider2D>().setPoints({{0, 0}, {1, 0}, {0, 1}});
    auto& poly = polyObject.addComponent<ProbeItem>();
    auto& circleObject = e.createObject("Round", root);
    circleObject.addComponent<plat::CircleCollider2D>();
    auto& round = circleObject.addComponent<ProbeItem>();
    h.step();
    // Empties the log so that the messages found below come from the initialisations that follow.
    plat::Log::clearRecent();
    for (game::ItemInter* i : std::vector<game::ItemInter*>{&box, &poly, &round}) {
        i->InitializeItem(nullptr);
    }

    plat::GameObject* outline = e.findObject("Collider for Box");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->transform().parent(), &box.transform());
    auto* line = outline->getComponent<plat::LineRenderer>();
    EXPECT_EQ(line->sortingLayerName(), "VeryTop");
    EXPECT_EQ(line->sortingOrder(), 300);
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_TRUE(line->loop());
    EXPECT_EQ(line->startWidth(), 0.1f);
    EXPECT_EQ(line->material().name(), "Line");
    ASSERT_EQ(line->positionCount(), 4);
    // The top-left corner (-0.5, 0.5) turned by the item's 90 degrees.
    EXPECT_NEAR(line->position(0).x, -0.5f, 1e-5f);
    EXPECT_NEAR(line->position(0).y, -0.5f, 1e-5f);

    ASSERT_NE(e.findObject("Collider for Poly"), nullptr);
    // One point per polygon corner, without a repeated first point; for the box, the loop flag
    // closes the line.
    EXPECT_EQ(e.findObject("Collider for Poly")->getComponent<plat::LineRenderer>()->positionCount(), 3);
    EXPECT_TRUE(plat::Log::contains("Item: Poly"));
    EXPECT_TRUE(plat::Log::contains("colliderPath count: 3"));
    EXPECT_TRUE(plat::Log::contains("-----------------"));
    EXPECT_EQ(e.findObject("Collider for Round"), nullptr);
}

TEST_F(ItemInterTest, NoOutlineWithoutBothDebugSwitches) {
    // ShowCollider stays false here, and one switch alone must not create an outline.
    game::DebugDataContainer::IsDebugEnabled = true;
    auto& box = item<ProbeItem>("Box", {0, 0});
    h.step();
    box.InitializeItem(nullptr);
    EXPECT_EQ(e.findObject("Collider for Box"), nullptr);
}

} // namespace
