/*
 * Tests contacts between colliders: when enter and exit hooks fire, who hears them, and how bodies
 * move, land and rest. A listener on the objects writes each hook to one shared log, and a test
 * steps frames, takes the log and compares it with the exact lines expected, so missing, repeated
 * and reordered hooks all fail. Objects are moved either by code through their transforms or by a
 * body under gravity. Hooks may themselves change bodies, colliders and parents while contacts are
 * being reported. Other tests cover fixed time steps, bad values and the world's overlap queries.
 */
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using plat::BodyType2D;
using plat::GameObject;

// Writes "self>event>other" for every contact hook, and runs an optional reaction.
struct Contacts : plat::Component, plat::PhysicsListener {
    // The log belongs to the fixture and is shared by the listeners of a test, so it shows the
    // order of hooks across objects.
    explicit Contacts(std::vector<std::string>* log) : log_(log) {}
    void onTriggerEnter2D(plat::Collider2D& other) override { note("trigger+", other); }
    void onTriggerExit2D(plat::Collider2D& other) override { note("trigger-", other); }
    void onCollisionEnter2D(plat::Collision2D& c) override {
        // The collision is copied before the line is written and the reaction runs, so both a
        // reaction and the test can read its normal, points and velocity.
        last = c;
        note("collision+", *c.collider);
    }
    void onCollisionExit2D(plat::Collision2D& c) override { note("collision-", *c.collider); }
    void note(const char* what, plat::Collider2D& other) {
        // The line goes in before the reaction, so a reaction that disables or moves something
        // cannot disturb its place in the log. A zone hearing a mover writes
        // "Zone>trigger+>Mover".
        log_->push_back(gameObject().name() + ">" + what + ">" + other.gameObject().name());
        if (react) {
            react(what, other);
        }
    }
    std::vector<std::string>* log_;
    plat::Collision2D last;
    // Left empty, the listener only records.
    std::function<void(const std::string&, plat::Collider2D&)> react;
};

class ContactTest : public ::testing::Test {
protected:
    // The world refers into the harness, so the harness must stay declared above it: members are
    // built in declaration order. The world exists before the test creates its first collider.
    ContactTest() : world(h.engine().addSystem<plat::PhysicsWorld>(h.engine())) {}

    // Without listens the object writes no lines. It also matters for pairing, because two
    // colliders with neither a body nor a listener between them are not tracked as a pair.
    GameObject& box(const std::string& name, glm::vec2 pos, glm::vec2 size, bool trigger = false,
                    bool listens = true) {
        GameObject& go = h.engine().createObject(name);
        go.transform().setPosition({pos, 0});
        auto& c = go.addComponent<plat::BoxCollider2D>();
        // The size is set before a frame is stepped, so the default size never takes part in a
        // contact.
        c.setSize(size);
        c.setIsTrigger(trigger);
        if (listens) {
            go.addComponent<Contacts>(&log);
        }
        return go;
    }
    plat::Rigidbody2D& body(GameObject& go, BodyType2D type) {
        auto& b = go.addComponent<plat::Rigidbody2D>();
        b.setBodyType(type);
        return b;
    }
    // Hands over the lines and leaves the log empty, so the next check sees only what happened
    // after this one.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    test::Harness h;
    plat::PhysicsWorld& world;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ContactTest, TriggerEnterAndExitWithBothSidesMovedByCode) {
    GameObject& zone = box("Zone", {-3, 0}, {1, 1}, true);
    GameObject& mover = box("Mover", {3, 0}, {1, 1});
    h.step();
    EXPECT_TRUE(take().empty());
    Log seen;
    // Each moves towards the other one unit per frame, tween-like, then on past.
    for (int i = 0; i < 6; ++i) {
        zone.transform().translate({1, 0, 0});
        mover.transform().translate({-1, 0, 0});
        h.step();
        for (auto& l : take()) {
            // The number of the move is put in front, so the expected list pins down the frame as
            // well as the order.
            seen.push_back(std::to_string(i) + ":" + l);
        }
    }
    // The gap closes by two a frame from six: they overlap only at the third move (dx = 0).
    EXPECT_EQ(seen, (Log{"2:Zone>trigger+>Mover", "2:Mover>trigger+>Zone", "3:Zone>trigger->Mover",
                         "3:Mover>trigger->Zone"}));
    // Once the two have passed each other the pair is dropped, not merely left without contact.
    EXPECT_EQ(world.pairCount(), 0u);
}

TEST_F(ContactTest, PairsNeedABodyOrAListenerOnOneSide) {
    box("A", {0, 0}, {1, 1}, true, false);
    box("B", {0.2f, 0}, {1, 1}, false, false);
    h.step();
    EXPECT_EQ(world.pairCount(), 0u);
    // C overlaps both others, and its body is enough to pair it with each. A and B still have
    // neither body nor listener, so the count is two and not three.
    body(box("C", {0.4f, 0}, {1, 1}, false, false), BodyType2D::Kinematic);
    h.step();
    EXPECT_EQ(world.pairCount(), 2u); // C with the trigger A and with the solid B
}

// One way to end a contact that has already begun, with the lines expected from it.
struct EndCase {
    const char* what;
    std::function<void(GameObject& zone, GameObject& other, test::Harness&)> end;
    Log expected;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.what;
}

class PairEnds : public ContactTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PairEnds, ExitRules) {
    GameObject& zone = box("Zone", {0, 0}, {2, 2}, true);
    GameObject& other = box("Other", {0.5f, 0}, {1, 1});
    // The contact has to be under way and its enter lines taken before it is ended, or the
    // expected list would mix both halves.
    h.step();
    ASSERT_EQ(take(), (Log{"Zone>trigger+>Other", "Other>trigger+>Zone"}));
    GetParam().end(zone, other, h);
    // The second frame would show an exit that was reported twice.
    h.step(2);
    EXPECT_EQ(take(), GetParam().expected);
    EXPECT_EQ(world.pairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, PairEnds,
    ::testing::Values(EndCase{"collider disabled: both sides hear it",
                              [](GameObject&, GameObject& o, test::Harness&) {
                                  // The object stays active, so its own listener still hears the
                                  // exit. In the next row the whole object is switched off, which
                                  // silences that side.
                                  o.getComponent<plat::Collider2D>()->setEnabled(false);
                              },
                              {"Zone>trigger->Other", "Other>trigger->Zone"}},
                      EndCase{"object deactivated: only the active side hears it",
                              [](GameObject&, GameObject& o, test::Harness&) { o.setActive(false); },
                              {"Zone>trigger->Other"}},
                      EndCase{"object destroyed: nobody hears it",
                              [](GameObject&, GameObject& o, test::Harness& h) { h.engine().destroy(o); },
                              {}},
                      EndCase{"moved apart",
                              [](GameObject&, GameObject& o, test::Harness&) {
                                  // At x = 5 the unit box starts at 4.5, well clear of the zone's
                                  // edge at 1.
                                  o.transform().setPosition({5, 0, 0});
                              },
                              {"Zone>trigger->Other", "Other>trigger->Zone"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) {
        std::string n = info.param.what;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

TEST_F(ContactTest, DynamicBodyLandsOnABoxAndRests) {
    GameObject& floor = box("Floor", {0, 0}, {10, 1}, false, false);
    floor.setTag("Floor");
    // The player's lower edge starts at 2.5 and the floor's top is at 0.5. It comes to rest with
    // its centre half a unit above that top, at y = 1.
    GameObject& player = box("Player", {0, 3}, {1, 1});
    auto& rb = body(player, BodyType2D::Dynamic);
    h.runFor(2.0f);
    EXPECT_NEAR(player.transform().position().y, 1.0f, 0.01f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-4f);
    // Two seconds of falling and resting give a single enter line: lying on the floor does not
    // count as a new contact. The floor has no listener and so adds nothing.
    EXPECT_EQ(take(), Log{"Player>collision+>Floor"});
    auto& last = player.getComponent<Contacts>()->last;
    EXPECT_EQ(last.tag, "Floor");
    EXPECT_EQ(last.gameObject, &floor);
    EXPECT_NEAR(last.normal.x, 0.0f, 1e-5f);
    // The normal points from the other collider towards the listener, here straight up from the
    // floor.
    EXPECT_NEAR(last.normal.y, 1.0f, 1e-5f);
    EXPECT_FALSE(last.points.empty());
    // The stored velocity is that of the impact, so it still points downwards although the body
    // has since come to rest.
    EXPECT_LT(last.relativeVelocity.y, 0.0f);
    // Still resting a while later, with no new contact.
    h.runFor(1.0f);
    EXPECT_NEAR(player.transform().position().y, 1.0f, 0.01f);
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactTest, ImpulseJumpLeavesAndLandsAgain) {
    box("Floor", {0, 0}, {10, 1}, false, false);
    GameObject& ball = h.engine().createObject("Ball");
    ball.transform().setPosition({0, 1.5f, 0});
    ball.addComponent<plat::CircleCollider2D>().setRadius(0.5f);
    ball.addComponent<Contacts>(&log);
    auto& rb = body(ball, BodyType2D::Dynamic);
    h.runFor(1.0f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.01f);
    EXPECT_EQ(take(), Log{"Ball>collision+>Floor"});
    // Clearing the velocity first makes the next check exact: an impulse of 5 on the default mass
    // of 1 gives a speed of 5.
    rb.setVelocity({0, 0});
    rb.addImpulse({0, 5});
    EXPECT_EQ(rb.velocity(), glm::vec2(0, 5));
    // Ten frames are a sixth of a second. The ball rises by roughly 0.83 and gravity takes back
    // about 0.14, which leaves it near 1.7.
    h.step(10);
    EXPECT_GT(ball.transform().position().y, 1.5f);
    EXPECT_EQ(take(), Log{"Ball>collision->Floor"});
    // A jump at speed 5 takes about one second to come down again, so two seconds cover the
    // landing and the rest.
    h.runFor(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.01f);
    EXPECT_EQ(take(), Log{"Ball>collision+>Floor"});
}

TEST_F(ContactTest, BodyTypeSwitchedInsideATriggerHook) {
    GameObject& block = box("Block", {0, 0}, {4, 1}, true);
    block.setTag("Block");
    GameObject& player = box("Player", {0, 2}, {1, 1});
    auto& rb = body(player, BodyType2D::Dynamic);
    auto* hooks = player.getComponent<Contacts>();
    // The reaction changes the body's type and speed and disables the other collider while the
    // world is still reporting this very contact.
    hooks->react = [&](const std::string& what, plat::Collider2D& other) {
        if (what == "trigger+" && other.gameObject().compareTag("Block")) {
            rb.setBodyType(BodyType2D::Kinematic);
            rb.setVelocity({0, 0});
            other.setEnabled(false); // and the trigger goes away inside the same hook
        }
    };
    ASSERT_TRUE(h.runUntil([&] { return rb.isKinematic(); }, 120));
    const float y = player.transform().position().y;
    // The trigger's top is at 0.5 and the player reaches 0.5 below its centre, so they first meet
    // when the player is at about y = 1.
    EXPECT_LT(y, 1.01f); // it reached the trigger's top
    h.step(30);
    // The comparison is exact on purpose: a kinematic body with no velocity must not drift at all.
    EXPECT_EQ(player.transform().position().y, y); // frozen
    // Disabling the trigger inside the hook does not swallow the exit. Both sides hear it, after
    // both have heard the enter.
    EXPECT_EQ(take(), (Log{"Block>trigger+>Player", "Player>trigger+>Block", "Block>trigger->Player",
                           "Player>trigger->Block"}));
    // Back to dynamic: it falls through where the trigger was.
    rb.setBodyType(BodyType2D::Dynamic);
    // Half a second of free fall is more than a unit, so half a unit is a safe margin for the
    // check.
    h.step(30);
    EXPECT_LT(player.transform().position().y, y - 0.5f);
}

TEST_F(ContactTest, RidesAPlatformByReparenting) {
    GameObject& platform = box("Platform", {0, 0}, {4, 0.5f}, false, false);
    platform.setTag("Block");
    GameObject& player = box("Player", {0, 1.5f}, {1, 1});
    body(player, BodyType2D::Dynamic);
    player.getComponent<Contacts>()->react = [&](const std::string& what, plat::Collider2D& other) {
        if (what == "collision+" && other.gameObject().compareTag("Block")) {
            // The new parent is set inside the hook and the player keeps its place in the world,
            // so from then on the platform's movement carries it along.
            player.transform().setParent(&other.transform());
        }
    };
    ASSERT_TRUE(h.runUntil([&] { return player.transform().parent() == &platform.transform(); }, 120));
    for (int i = 0; i < 60; ++i) {
        platform.transform().translate({0.02f, 0, 0}); // a tween sliding the platform
        h.step();
    }
    // Sixty moves of 0.02 make 1.2, so the player has neither slipped nor been carried twice.
    EXPECT_NEAR(player.transform().position().x, 1.2f, 1e-3f);
    // The platform's top is at 0.25, and half the player's height is added to it.
    EXPECT_NEAR(player.transform().position().y, 0.75f, 0.01f);
    // No exit or second enter appears, so the contact held for the whole ride.
    EXPECT_EQ(take(), Log{"Player>collision+>Platform"});
}

TEST_F(ContactTest, KinematicAndStaticBodiesIgnoreGravityAndPushOut) {
    box("Floor", {0, 0}, {10, 1}, false, false);
    // The lower edge is at y = 0, half a unit inside the floor, so a body that was pushed out
    // would move up.
    GameObject& k = box("Kinematic", {0, 0.5f}, {1, 1}, false, false);
    auto& kb = body(k, BodyType2D::Kinematic);
    // One second at speed 1 moves it to x = 1. Velocity moves a kinematic body, while gravity and
    // overlap do not.
    kb.setVelocity({1, 0});
    GameObject& s = box("Static", {3, 0.5f}, {1, 1}, false, false);
    auto& sb = body(s, BodyType2D::Static);
    // A static body must ignore both the velocity and the force, so its position is compared
    // exactly.
    sb.setVelocity({5, 5});
    sb.addForce({0, 100});
    h.runFor(1.0f);
    EXPECT_NEAR(k.transform().position().x, 1.0f, 0.02f);
    EXPECT_EQ(k.transform().position().y, 0.5f);
    EXPECT_EQ(s.transform().position(), glm::vec3(3, 0.5f, 0));
}

TEST_F(ContactTest, UnsimulatedBodyStaysAndTouchesNothing) {
    box("Floor", {0, 0}, {10, 1}, false, false);
    // The player starts half a unit deep in the floor, so only the switched-off simulation keeps
    // the contact from being reported.
    GameObject& p = box("Player", {0, 0.5f}, {1, 1});
    auto& rb = body(p, BodyType2D::Dynamic);
    rb.setSimulated(false);
    h.step(10);
    EXPECT_EQ(p.transform().position().y, 0.5f);
    EXPECT_TRUE(take().empty());
    // Switching it back on starts the contact on the next frame, although nothing has moved.
    rb.setSimulated(true);
    h.step();
    EXPECT_EQ(take(), Log{"Player>collision+>Floor"});
}

TEST_F(ContactTest, FixedSubSteps) {
    // A frame of the harness lasts a sixtieth of a second, so one physics step needs two frames.
    // Time that does not fill a step is carried over to the next frame.
    world.setFixedTimeStep(1.0f / 30.0f);
    GameObject& p = box("Falling", {0, 10}, {1, 1}, false, false);
    auto& rb = body(p, BodyType2D::Dynamic);
    h.step();
    EXPECT_EQ(rb.velocity().y, 0.0f); // half a step carried over
    h.step();
    // The second frame completes one step, which adds 9.81 / 30 of downward speed.
    EXPECT_NEAR(rb.velocity().y, -9.81f / 30.0f, 1e-4f);
    // Now a single frame holds two steps, so the next one adds 2 * 9.81 / 120.
    world.setFixedTimeStep(1.0f / 120.0f);
    h.step();
    EXPECT_NEAR(rb.velocity().y, -9.81f / 30.0f - 2 * 9.81f / 120.0f, 1e-4f);
}

TEST_F(ContactTest, BodySettersTurnAwayBadValues) {
    GameObject& p = box("P", {0, 0}, {1, 1}, false, false);
    auto& rb = body(p, BodyType2D::Dynamic);
    rb.setVelocity({1, 2});
    // From here on each call passes a value that must be turned away. The earlier velocity and the
    // defaults for mass, gravity and step length have to survive them.
    rb.setVelocity({NAN, 0});
    rb.setMass(0);
    rb.setMass(INFINITY);
    rb.setGravityScale(NAN);
    rb.addForce({INFINITY, 0});
    rb.addImpulse({0, NAN});
    world.setGravity({0, NAN});
    world.setFixedTimeStep(-1);
    EXPECT_EQ(rb.velocity(), glm::vec2(1, 2));
    EXPECT_EQ(rb.mass(), 1.0f);
    EXPECT_EQ(rb.gravityScale(), 1.0f);
    EXPECT_EQ(world.gravity(), glm::vec2(0, -9.81f));
    EXPECT_EQ(world.fixedTimeStep(), 0.0f);
}

TEST_F(ContactTest, QueriesFilterByLayerAndTriggers) {
    GameObject& a = box("A", {0, 0}, {2, 2}, false, false);
    GameObject& b = box("B", {0.5f, 0}, {2, 2}, true, false);
    b.setLayer(3);
    GameObject& c = box("C", {4, 0}, {1, 1}, false, false);
    c.setLayer(3);
    h.step();
    using V = std::vector<plat::Collider2D*>;
    auto* ca = a.getComponent<plat::Collider2D>();
    auto* cb = b.getComponent<plat::Collider2D>();
    auto* cc = c.getComponent<plat::Collider2D>();
    EXPECT_EQ(world.overlapPoint({0.2f, 0}), (V{ca, cb}));
    // The layer argument is a mask with one bit per layer number, so layer 3 is 1u << 3.
    EXPECT_EQ(world.overlapPoint({0.2f, 0}, 1u << 3), (V{cb}));
    // The last argument leaves triggers out, which removes B.
    EXPECT_EQ(world.overlapPoint({0.2f, 0}, plat::PhysicsWorld::kAllLayers, false), (V{ca}));
    // The size is the full width, so the box covers x from 1.4 to 4.6. It reaches B, which ends at
    // 1.5, and C, which starts at 3.5, but not A, which ends at 1.
    EXPECT_EQ(world.overlapBox({3, 0}, {3.2f, 0.5f}), (V{cb, cc}));
    EXPECT_EQ(world.overlapBox({3, 0}, {3.2f, 0.5f}, 0, 1u << 0), V{});
    EXPECT_EQ(world.overlapBox({2.0f, 1.6f}, {1, 1}, 45), V{}); // bounds overlap B's, the diamond does not
    // The circle reaches exactly to C's left edge at 3.5, and touching counts as overlap.
    EXPECT_EQ(world.overlapCircle({3.3f, 0}, 0.2f), (V{cc}));
    // The circle ends at -0.9, just past A's edge at -1 and short of B's at -0.5.
    EXPECT_EQ(world.overlapCircle({-1.5f, 0}, 0.6f), (V{ca}));
    EXPECT_EQ(world.pick({0.2f, 0}, 1u << 0), ca);
    EXPECT_EQ(world.pick({0.2f, 0}), cb); // same z and order: the later one
    // B is the only candidate on layer 3 here and it is a trigger, so nothing is left and the
    // answer is null.
    EXPECT_EQ(world.pick({0.2f, 0}, 1u << 3, false), nullptr);
    // A radius that is not a number finds nothing, even though the centre lies inside both A and
    // B.
    EXPECT_TRUE(world.overlapCircle({0, 0}, NAN).empty());
}

} // namespace

namespace {

TEST_F(ContactTest, SolidPairsMovedByCodeEnterAndExit) {
    GameObject& a = box("A", {-2, 0}, {1, 1});
    GameObject& b = box("B", {2, 0}, {1, 1});
    h.step();
    // At -0.4 and 0.4 the two unit boxes overlap by 0.2.
    a.transform().setPosition({-0.4f, 0, 0});
    b.transform().setPosition({0.4f, 0, 0});
    h.step();
    // No body is involved: a listener is enough for two solid colliders to report a collision.
    EXPECT_EQ(take(), (Log{"A>collision+>B", "B>collision+>A"}));
    EXPECT_NEAR(a.getComponent<Contacts>()->last.normal.x, -1.0f, 1e-5f); // from B towards A
    EXPECT_NEAR(b.getComponent<Contacts>()->last.normal.x, 1.0f, 1e-5f);
    EXPECT_EQ(a.transform().position().x, -0.4f); // no body: nobody is pushed
    b.transform().setPosition({3, 0, 0});
    h.step();
    EXPECT_EQ(take(), (Log{"A>collision->B", "B>collision->A"}));
}

TEST_F(ContactTest, DynamicBodiesStackAndRest) {
    box("Floor", {0, 0}, {10, 1}, false, false);
    GameObject& low = box("Low", {0, 1.2f}, {1, 1}, false, false);
    // The upper box is shifted by 0.2 and must keep that x, so resting on another body may not
    // push it sideways.
    GameObject& high = box("High", {0.2f, 2.6f}, {1, 1}, false, false);
    body(low, BodyType2D::Dynamic);
    body(high, BodyType2D::Dynamic);
    h.runFor(3.0f);
    EXPECT_NEAR(low.transform().position().y, 1.0f, 0.02f);
    // The floor's top at 0.5, one whole box and half of the upper one add up to 2.
    EXPECT_NEAR(high.transform().position().y, 2.0f, 0.03f);
    EXPECT_NEAR(high.transform().position().x, 0.2f, 1e-3f);
}

// Contact hooks run in the physics phase, before pointer hooks and before onFrame.
struct Order : plat::Component, plat::PhysicsListener {
    explicit Order(std::vector<std::string>* log) : log_(log) {}
    void onTriggerEnter2D(plat::Collider2D&) override { log_->push_back("trigger"); }
    void onFrame() override {
        // A frame is noted only after something else, and just once in a row. Frames before the
        // contact leave the log empty, and if onFrame ran ahead of the trigger hook the result
        // would be "trigger" alone.
        if (!log_->empty() && log_->back() != "frame") {
            log_->push_back("frame");
        }
    }
    std::vector<std::string>* log_;
};

TEST_F(ContactTest, ContactHooksRunBeforeTheFrame) {
    GameObject& a = h.engine().createObject("A");
    a.addComponent<plat::BoxCollider2D>().setIsTrigger(true);
    a.addComponent<Order>(&log);
    a.transform().setPosition({5, 0, 0});
    box("B", {0, 0}, {1, 1}, false, false);
    // This first frame passes with the two apart, so the enter falls in the second one.
    h.step();
    a.transform().setPosition({0, 0, 0});
    h.step();
    EXPECT_EQ(log, (Log{"trigger", "frame"}));
}

} // namespace

namespace {

// Scale changes of a collider in contact: each step of the table sets the mover's local scale and
// expects the hooks of the next frame.
struct ScaleStep {
    glm::vec3 scale;
    Log expected;
};

TEST_F(ContactTest, ScaleChangesStartAndEndTriggerContacts) {
    // The zone ends at x = 0.5 and the mover starts at 0.7. Doubling the mover's width brings its
    // edge to 0.2, into the zone, and halving it moves the edge out to 0.95.
    GameObject& zone = box("Zone", {0, 0}, {1, 1}, true);
    GameObject& mover = box("Mover", {1.2f, 0}, {1, 1}, false, false);
    (void)zone;
    h.step();
    EXPECT_EQ(take(), Log{}); // 0.2 apart
    const ScaleStep steps[] = {
        {{2, 1, 1}, {"Zone>trigger+>Mover"}}, // wider: reaches the zone
        {{-2, 1, 1}, {}},                     // mirrored: the same shape, still in contact
        {{0, 1, 1}, {"Zone>trigger->Mover"}}, // flattened to nothing: never in contact
        {{0, 0, 1}, {}},
        {{-2, -3, 1}, {"Zone>trigger+>Mover"}}, // back, mirrored on both axes
        {{0.5f, 1, 1}, {"Zone>trigger->Mover"}},
    };
    // The rows build on each other, since the objects are not reset. An empty list means that the
    // contact state did not change: going from one flattened axis to two must not report a second
    // exit.
    for (const auto& s : steps) {
        mover.transform().setLocalScale(s.scale);
        h.step();
        EXPECT_EQ(take(), s.expected) << s.scale.x << ", " << s.scale.y;
    }
}

TEST_F(ContactTest, AParentScaledToZeroEndsItsChildrensContacts) {
    box("Zone", {0, 0}, {1, 1}, true);
    GameObject& ground = h.engine().createObject("Ground");
    // The rock is a trigger like the zone, and two triggers still report each other. Its left edge
    // is at 0, inside the zone.
    GameObject& rock = box("Rock", {0.5f, 0}, {1, 1}, true, false);
    rock.transform().setParent(&ground.transform());
    h.step();
    EXPECT_EQ(take(), Log{"Zone>trigger+>Rock"});
    // The rock's own transform is not touched; the exit has to follow from the parent's scale
    // alone.
    ground.transform().setLocalScale({0, 0, 1});
    h.step();
    EXPECT_EQ(take(), Log{"Zone>trigger->Rock"});
    // The rock is back at full size and, carried by its parent, at x = 0.2, so a new contact
    // begins.
    ground.transform().setLocalScale({1, 1, 1});
    ground.transform().translate({-0.3f, 0, 0}); // and moved by its parent
    h.step();
    EXPECT_EQ(take(), Log{"Zone>trigger+>Rock"});
}

} // namespace
