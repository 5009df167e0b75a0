/*
 * Tests the animator as a state machine whose states change by trigger, bool, exit time or a
 * direct play call, and whose timed events call component operations by name. The fixture
 * registers those operations, then puts two receiving components and an animator on one object and
 * records the states entered. Tests set parameters, advance simulated frames and compare the
 * current state, the normalised time and the calls received. The last test builds a controller in
 * code and feeds unusable documents to the JSON reader.
 */
#include "platform/anim/Animator.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Receives the animation events by operation name, as content components do.
class KeyRing : public plat::Component {
public:
    // Keeps the calls in order, with the integer argument written into the text, so one comparison
    // covers order and value.
    std::vector<std::string> calls;
    void onHalf() { calls.push_back("half"); }
    void onBlueDone(int v) { calls.push_back("blue:" + std::to_string(v)); }
};

// Shares only OnHalf with KeyRing, which shows that one event reaches several components of the
// object.
class Bystander : public plat::Component {
public:
    int halves = 0;
    void onHalf() { ++halves; }
};

// SetUp calls this before every test, but the registry is a shared instance. The local static runs
// the lambda only on the first call, so nothing is added twice.
void registerOperations() {
    static const bool once = [] {
        auto& r = plat::OperationRegistry::instance();
        r.add<KeyRing>("OnHalf", &KeyRing::onHalf);
        r.add<KeyRing, int>("OnBlueDone", &KeyRing::onBlueDone);
        r.add<Bystander>("OnHalf", &Bystander::onHalf);
        return true;
    }();
    (void)once;
}

// Event times are fractions of the clip: in the 0.5 s Blue, time 0.5 falls at 0.25 s and time 1 at
// its end. Blue lists its later event first, yet the earlier one must fire first. The transition
// to Broom has no "from" and so applies in any state, and nothing registers the operation Nobody.
std::shared_ptr<plat::AnimatorController> keysController() {
    return plat::AnimatorController::fromJson(nlohmann::json::parse(R"({
        "defaultState": "Idle",
        "states": {
            "Idle": {"duration": 1, "loop": true},
            "Blue": {"duration": 0.5, "events": [{"time": 1, "operation": "OnBlueDone", "int": 7},
                                                  {"time": 0.5, "operation": "OnHalf"}]},
            "Broom": {"duration": 1, "events": [{"time": 0.2, "operation": "Nobody"}]}
        },
        "transitions": [{"from": "Idle", "to": "Blue", "trigger": "Blue"},
                        {"from": "Blue", "to": "Idle", "exitTime": 1},
                        {"to": "Broom", "bool": "sweep"}],
        "parameters": {"sweep": false, "count": 2, "weight": 0.5}
    })"));
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerOperations();
        // Log checks search the recent lines, so those left by an earlier test have to go.
        plat::Log::clearRecent();
        auto& go = e.createObject("keys");
        ring = &go.addComponent<KeyRing>();
        other = &go.addComponent<Bystander>();
        anim = &go.addComponent<plat::Animator>(keysController());
        // The starting Idle is not recorded: the tests expect the list to begin with the first
        // switch.
        anim->onStateEntered += [this](const std::string& s) { entered.push_back(s); };
    }

    test::Harness h;
    // Has to follow h, since members are initialised in the order of their declaration.
    plat::Engine& e = h.engine();
    KeyRing* ring = nullptr;
    Bystander* other = nullptr;
    plat::Animator* anim = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, TriggerSwitchesStateAndEventsCallOperationsByName) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->setTrigger("Blue");
    h.step();
    EXPECT_EQ(anim->currentStateName(), "Blue");
    EXPECT_FALSE(anim->isTriggerSet("Blue")); // consumed
    // Blue was entered at time 0 in the step above, so 0.25 s of its 0.5 s brings it to 0.5, where
    // OnHalf is due.
    h.runFor(0.25f);
    EXPECT_EQ(ring->calls, (std::vector<std::string>{"half"}));
    EXPECT_EQ(other->halves, 1); // every component of the object that has the operation
    h.runFor(0.25f);
    EXPECT_EQ(ring->calls, (std::vector<std::string>{"half", "blue:7"}));
    EXPECT_EQ(anim->currentStateName(), "Idle"); // exit time 1, in the frame the clip ended
    EXPECT_EQ(entered, (std::vector<std::string>{"Blue", "Idle"}));
}

TEST_F(AnimatorTest, TriggerWithoutATransitionWaitsUntilOneTakesIt) {
    // The trigger's transition starts from Idle, so nothing in Blue can consume it and it stays
    // set.
    anim->play("Blue");
    anim->setTrigger("Blue");
    h.step();
    EXPECT_TRUE(anim->isTriggerSet("Blue"));
    h.runFor(0.5f); // back to Idle, where the trigger applies at once
    h.step();
    EXPECT_EQ(anim->currentStateName(), "Blue");
    anim->setTrigger("Blue");
    anim->resetTrigger("Blue");
    EXPECT_FALSE(anim->isTriggerSet("Blue"));
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeAndLoopingTimeGrowsPastOne) {
    anim->play("Blue", 0.5f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
    h.step();
    EXPECT_EQ(ring->calls, (std::vector<std::string>{"half"})); // an event at the start time fires
    anim->play("Idle");
    // Idle lasts 1 s and loops, so 1.5 s gives 1.5: the whole part counts finished loops and is
    // not wrapped away.
    h.runFor(1.5f);
    EXPECT_NEAR(anim->normalizedTime(), 1.5f, 1e-3);
    // An unknown name is logged and leaves the current state running.
    anim->play("Nope");
    EXPECT_TRUE(plat::Log::contains("no state 'Nope'"));
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolParameterTransitionAndUnreceivedEventIsLogged) {
    EXPECT_FALSE(anim->getBool("sweep"));
    EXPECT_EQ(anim->getInteger("count"), 2);
    EXPECT_FLOAT_EQ(anim->getFloat("weight"), 0.5f);
    anim->setBool("sweep", true);
    h.step();
    EXPECT_EQ(anim->currentStateName(), "Broom");
    // Passes the event at 0.2 s of the 1 s clip; without a receiver it ends in a log line, not a
    // failure.
    h.runFor(0.3f);
    EXPECT_TRUE(plat::Log::contains("event 'Nobody' of 'Broom' has no receiver"));
    EXPECT_NEAR(anim->normalizedTime(), 0.3f, 1e-4);         // entered at the end of a frame, at 0
    EXPECT_EQ(entered, (std::vector<std::string>{"Broom"})); // an any-state switch never re-enters itself
    h.runFor(2.0f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f); // a one-shot stops at 1
    // NaN is refused and the earlier value kept.
    anim->setFloat("weight", NAN);
    EXPECT_FLOAT_EQ(anim->getFloat("weight"), 0.5f);
}

TEST_F(AnimatorTest, SpeedAndDisabledAnimatorFreezeAndEnableRestartsTheDefaultState) {
    anim->setSpeed(2.0f);
    anim->play("Blue");
    h.step(6);
    // Six frames of 1/60 s at double speed make 0.2 s, which is 0.4 of the 0.5 s clip.
    EXPECT_NEAR(anim->normalizedTime(), 6 * 2.0f / 60.0f / 0.5f, 1e-4);
    // A negative speed is ignored, so the 2 set before remains.
    anim->setSpeed(-1.0f);
    EXPECT_FLOAT_EQ(anim->speed(), 2.0f);
    anim->setEnabled(false);
    // Twice the length of Blue: had time gone on, the exit transition would have led back to Idle.
    h.runFor(1.0f);
    EXPECT_EQ(anim->currentStateName(), "Blue");
    anim->setEnabled(true);
    EXPECT_EQ(anim->currentStateName(), "Idle");

    // With this set, enabling again resumes the state the animator was disabled in instead of the
    // default one.
    anim->setKeepStateOnDisable(true);
    anim->play("Blue");
    anim->setEnabled(false);
    anim->setEnabled(true);
    EXPECT_EQ(anim->currentStateName(), "Blue");

    anim->setKeepStateOnDisable(false);
    anim->setEnabled(false);
    anim->play("Blue", 0.25f); // asked while disabled: kept on enable
    anim->setEnabled(true);
    EXPECT_EQ(anim->currentStateName(), "Blue");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.25f);
}

TEST(AnimatorControllerTest, BuiltInCodeAndBadDocumentsRefused) {
    plat::AnimatorController c;
    c.addState("Closed", 1.0f, false);
    c.addState("Open", 0.5f, false);
    c.addTransition({"Closed", "Open", "open", "", true, std::nullopt});
    // Time 2 lies beyond the end of the clip and is stored as 1. The default state checked next is
    // the first one added.
    c.addEvent("Open", {2.0f, "Clamp", {}});
    EXPECT_EQ(c.defaultState(), "Closed");
    EXPECT_FLOAT_EQ(c.findState("Open")->events.at(0).normalizedTime, 1.0f);

    plat::Log::clearRecent();
    // The transition leads to B, which is not among the states, so the whole document is refused
    // with a null result and a log line.
    EXPECT_FALSE(plat::AnimatorController::fromJson(
        nlohmann::json::parse(R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "B"}]})")));
    EXPECT_TRUE(plat::Log::contains("is not an animator"));
    EXPECT_FALSE(plat::AnimatorController::fromJson(nlohmann::json::parse(R"({"defaultState": "A"})")));
}

} // namespace
