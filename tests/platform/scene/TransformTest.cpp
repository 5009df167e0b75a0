/*
 * Checks transforms on objects made in an engine: angles read back, bad input refused, world
 * values derived from parents, and the effects of changing the hierarchy. Each test gets a fresh
 * engine from the fixture and reads results straight after the calls, without stepping a frame.
 * Computed vectors are compared within a tolerance, while state that must not have been touched is
 * mostly compared exactly.
 */
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Compares each axis on its own, so a failure names the axis. A NaN on either side fails, since no
// comparison with NaN holds.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    test::Harness h;
    plat::Engine& e = h.engine();
};

// Angles in degrees as given to the setter and as expected back, where a full turn is taken off or
// added.
struct EulerCase {
    glm::vec3 set;
    glm::vec3 readBack;
};

class EulerTest : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerTest, ReadsBackInZeroTo360) {
    auto& go = e.createObject("o");
    go.transform().setLocalEulerAngles(GetParam().set);
    // Near 360 neighbouring floats are about 3e-5 apart, so the default tolerance would allow only
    // about three steps of rounding.
    expectNear(go.transform().localEulerAngles(), GetParam().readBack, 1e-3f);
}

// For example -90 + 360 = 270 and 450 - 360 = 90, while 359.5 is in range already and must not
// wrap to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerTest,
    ::testing::Values(EulerCase{{0, 0, 90}, {0, 0, 90}}, EulerCase{{0, 0, -90}, {0, 0, 270}},
                      EulerCase{{0, 0, 450}, {0, 0, 90}}, EulerCase{{0, 0, 0}, {0, 0, 0}},
                      EulerCase{{30, 45, 60}, {30, 45, 60}}, EulerCase{{0, 0, 359.5f}, {0, 0, 359.5f}}));

TEST_F(TransformTest, NonFiniteSettersAreTurnedAwayAndLeaveStateUnchanged) {
    auto& go = e.createObject("o");
    auto& t = go.transform();
    // Values other than the defaults, so a setter that reset the state instead of leaving it would
    // be noticed.
    t.setLocalPosition({1, 2, 3});
    t.setLocalScale({2, 2, 2});
    t.setLocalEulerAngles({0, 0, 30});
    const glm::vec3 pos = t.position();
    const glm::quat rot = t.rotation();
    const glm::vec3 scale = t.localScale();
    // Cleared after the valid calls, so the line looked for at the end can only come from the
    // refused ones.
    plat::Log::clearRecent();
    // One bad component refuses the whole vector: taking over the finite zeros would already
    // change y from 2 and z from 3.
    t.setLocalPosition({kNaN, 0, 0});
    t.setPosition({0, kInf, 0});
    t.setLocalScale({1, 1, kNaN});
    t.setLocalEulerAngles({kInf, 0, 0});
    t.setRotation(glm::quat(kNaN, 0, 0, 0));
    t.translate({kNaN, 0, 0});
    t.rotate({0, 0, kInf});
    expectNear(t.position(), pos);
    EXPECT_EQ(t.rotation(), rot);
    EXPECT_EQ(t.localScale(), scale);
    EXPECT_TRUE(plat::Log::contains("turned away"));
}

TEST_F(TransformTest, ZeroScaleKeepsPointConversionsFinite) {
    auto& parent = e.createObject("p");
    auto& child = e.createObject("c", &parent);
    parent.transform().setLocalPosition({5, 1, 0});
    parent.transform().setLocalScale({2, 2, 0}); // flattened while dragged
    // The offset from the parent is (7-5, 3-1, 0) = (2, 2, 0). Dividing by the scale gives 1 and
    // 1, but z would be 0/0, which is NaN; 0 is expected there.
    child.transform().setPosition({7, 3, 0});
    const glm::vec3 local = child.transform().localPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    expectNear(local, {1, 1, 0});
    expectNear(child.transform().position(), {7, 3, 0});
}

TEST_F(TransformTest, WorldValuesFollowParentAndRotate) {
    auto& parent = e.createObject("p");
    auto& child = e.createObject("c", &parent);
    parent.transform().setLocalPosition({1, 0, 0});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    child.transform().setLocalPosition({1, 0, 0});
    // The parent's 90 degrees turn the child's (1, 0, 0) into (0, 1, 0), and adding the parent's
    // position gives (1, 1, 0).
    expectNear(child.transform().position(), {1, 1, 0});
    child.transform().rotate({0, 0, 45});
    EXPECT_NEAR(child.transform().eulerAngles().z, 135.0f, 1e-3f);
    parent.transform().setLocalPosition({2, 0, 0}); // cached world values of the child go stale
    expectNear(child.transform().position(), {2, 1, 0});
}

TEST_F(TransformTest, DescendantsArePreOrderIncludingInactive) {
    auto& root = e.createObject("root");
    auto& a = e.createObject("a", &root);
    e.createObject("a1", &a).setActive(false);
    e.createObject("a2", &a);
    e.createObject("b", &root);
    std::vector<std::string> names;
    for (auto* t : root.transform().descendants()) {
        names.push_back(t->gameObject().name());
    }
    // The root itself is not listed, and the whole subtree of a comes before its sibling b.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "a2", "b"}));
    // The path is relative to the root and leaves out the root's own name.
    EXPECT_EQ(root.transform().find("a/a2")->gameObject().name(), "a2");
    EXPECT_EQ(root.transform().find("a/zz"), nullptr);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    auto& a = e.createObject("a");
    auto& b = e.createObject("b", &a);
    // Accepting this would make a loop of parents, and a walk up the hierarchy would never end.
    a.transform().setParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    auto& p = e.createObject("p");
    e.createObject("x", &p);
    auto& y = e.createObject("y", &p);
    // Until this call y comes after x, as children keep the order in which they were created.
    y.transform().setAsFirstSibling();
    EXPECT_EQ(p.transform().child(0).gameObject().name(), "y");
    EXPECT_EQ(y.transform().siblingIndex(), 0);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisablesTheSubtree) {
    struct Probe : plat::Component {
        int disabled = 0;
        void onDisabled() override { ++disabled; }
    };
    auto& hidden = e.createObject("hidden");
    hidden.setActive(false);
    auto& go = e.createObject("go");
    auto& probe = go.addComponent<Probe>();
    go.transform().setParent(&hidden.transform());
    EXPECT_FALSE(go.activeInHierarchy());
    // The object's own flag stays on; only the inactive parent makes it inactive in the hierarchy.
    EXPECT_TRUE(go.activeSelf());
    // The hook has run by the time setParent returns, and only once.
    EXPECT_EQ(probe.disabled, 1);
}

TEST_F(TransformTest, InstanceIdsAreUniqueAmongLiveObjects) {
    std::set<plat::InstanceId> ids;
    for (int i = 0; i < 50; ++i) {
        auto& go = e.createObject("o");
        // insert reports false for an id already in the set. The objects share a name and all stay
        // alive, so this says nothing about ids after destruction.
        EXPECT_TRUE(ids.insert(go.instanceId()).second);
    }
}

} // namespace
