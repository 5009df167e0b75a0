/*
 * Checks the listener lists, the events bound to operations by name, and how both fare when an
 * object tree is cloned. Action and Predicate are tested alone with lambdas. The SceneEvent tests
 * first register the operations of Base and Derived, then bind them by name to components that
 * record their calls, so the order and arguments can be compared. The clone test joins the two: a
 * copied Action starts empty, while a copied SceneEvent keeps its binding but aims it at the
 * copied target.
 */
#include "platform/scene/Action.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/scene/SceneEvent.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ActionTest, RunsInOrderOverASnapshotWithRemovalByToken) {
    plat::Action<int> a;
    std::vector<std::string> seen;
    // Declared before the first listener, which captures it by reference; the real token is
    // assigned only after that listener has been added.
    plat::ListenerToken second = 0;
    a.add([&](int v) {
        seen.push_back("first" + std::to_string(v));
        a.remove(second);                                  // removed during the call: still runs this time
        a.add([&](int) { seen.push_back("added-late"); }); // added during the call: runs next time
    });
    second = a.add([&](int v) { seen.push_back("second" + std::to_string(v)); });
    a.invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "second1"}));
    seen.clear();
    // Drops the listener that adds another one on every call, so that only the two copies of f are
    // counted below.
    a.clear();
    auto f = [&](int) { seen.push_back("dup"); };
    a.add(f);
    a.add(f); // the same handler twice runs twice
    a.invoke(0);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ActionTest, ACopyStartsWithoutListeners) {
    plat::Action<> a;
    a.add([] {});
    plat::Action<> b = a;
    EXPECT_TRUE(b.empty());
    EXPECT_FALSE(a.empty());
}

TEST(PredicateTest, LastHandlerAnswersAndAllRun) {
    plat::Predicate<int> p;
    EXPECT_TRUE(p.invoke(true, 0)); // no handler: the fallback
    int runs = 0;
    p.add([&](int) {
        ++runs;
        return true;
    });
    p.add([&](int v) {
        ++runs;
        return v > 5;
    });
    // For 3 the first handler says true and the second, with 3 > 5, says false, which is the
    // answer. For 9 the second says true, and the fallback of false is not used. Two calls with
    // two handlers make four runs.
    EXPECT_FALSE(p.invoke(true, 3));
    EXPECT_TRUE(p.invoke(false, 9));
    EXPECT_EQ(runs, 4);
}

// Angry is 2 and not 1, so "mood2" in the journal shows that the value itself was passed and not
// its position in the list.
enum class Mood { Calm = 0, Angry = 2 };

class Base : public plat::Component {
public:
    std::vector<std::string> calls;
    void wave() { calls.push_back("wave"); }
};

class Derived : public Base {
public:
    void setMood(Mood m) { calls.push_back("mood" + std::to_string(static_cast<int>(m))); }
    void setCount(int n) { calls.push_back("count" + std::to_string(n)); }
};

class SceneEventTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so the operations are added once for the suite
    // and not before each test. They are listed under the class that declares them; "wave" is
    // still found for a Derived through its base.
    static void SetUpTestSuite() {
        auto& reg = plat::OperationRegistry::instance();
        reg.add<Base>("wave", &Base::wave);
        reg.add<Derived, Mood>("setMood", &Derived::setMood);
        reg.add<Derived, int>("setCount", &Derived::setCount);
    }
    test::Harness h;
    plat::Engine& e = h.engine();
};

TEST_F(SceneEventTest, BuilderBindingsRunBeforeCodeListenersWithFixedOrPassedArguments) {
    auto& d = e.createObject("d").addComponent<Derived>();
    plat::SceneEvent<int> ev;
    ev.bind(d, "wave");                    // operation of a base class
    ev.bind(d, "setCount", 7);             // fixed argument
    ev.bindPassingArgument(d, "setCount"); // the event's own
    ev.addListener([&](int v) { d.calls.push_back("code" + std::to_string(v)); });
    ev.invoke(3);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"wave", "count7", "count3", "code3"}));
}

TEST_F(SceneEventTest, EnumArgumentsAndUnknownOperations) {
    auto& d = e.createObject("d").addComponent<Derived>();
    plat::SceneEvent<Mood> ev;
    ev.bindPassingArgument(d, "setMood");
    // Binding an unknown name is accepted, and invoking the event passes over it without
    // disturbing the other binding.
    ev.bind(d, "noSuchOperation");
    ev.invoke(Mood::Angry);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"mood2"}));
    auto& b = e.createObject("b").addComponent<Base>();
    EXPECT_FALSE(plat::OperationRegistry::instance().call(b, "setCount", 1)); // not on the base class
    EXPECT_TRUE(plat::OperationRegistry::instance().has(d, "wave"));
}

TEST_F(SceneEventTest, BindingToADestroyedTargetIsSkipped) {
    auto& d = e.createObject("d").addComponent<Derived>();
    plat::SceneEvent<> ev;
    ev.bind(d, "wave");
    // From here on d refers to a destroyed component and must not be used, so the test counts the
    // call of the code listener instead.
    e.destroy(d.gameObject());
    int code = 0;
    ev.addListener([&] { ++code; });
    ev.invoke();
    EXPECT_EQ(code, 1);
}

// Cloning: handles inside the copied tree point at the copies; handles outside stay.
class Linker : public plat::Component {
public:
    plat::Handle<plat::GameObject> inside;
    plat::Handle<plat::GameObject> outside;
    plat::Handle<Linker> self;
    std::vector<plat::Handle<plat::GameObject>> list;
    plat::Action<> code;
    plat::SceneEvent<> clicked;
    int createdCalls = 0;
    bool insideSetAtCreate = false;
    // The flag is assigned, not just raised, so a value copied from the original cannot hide a
    // handle that was still empty when the copy was created.
    void onCreated() override {
        ++createdCalls;
        insideSetAtCreate = static_cast<bool>(inside);
    }
};

TEST_F(SceneEventTest, CloneRemapsInternalReferencesAndRunsCreatedOnce) {
    auto& outsider = e.createObject("outsider");
    auto& root = e.createObject("root");
    auto& child = e.createObject("child", &root);
    child.transform().setLocalPosition({1, 2, 0});
    auto& l = root.addComponent<Linker>();
    l.inside = &child;
    l.outside = &outsider;
    l.self = &l;
    // One handle of each kind, to check that those inside a container are remapped by the same
    // rule as plain fields.
    l.list = {plat::Handle<plat::GameObject>(child), plat::Handle<plat::GameObject>(outsider)};
    l.code.add([] {});
    auto& d = child.addComponent<Derived>();
    // The target is in the child, so the cloned event has to find the matching component in the
    // child's copy.
    l.clicked.bind(d, "wave");

    auto& copy = e.clone(root);
    auto* lc = copy.getComponent<Linker>();
    ASSERT_NE(lc, nullptr);
    ASSERT_EQ(copy.transform().childCount(), 1u);
    plat::GameObject* childCopy = &copy.transform().child(0).gameObject();
    EXPECT_EQ(lc->inside.get(), childCopy);
    EXPECT_EQ(lc->outside.get(), &outsider);
    EXPECT_EQ(lc->self.get(), lc);
    EXPECT_EQ(lc->list[0].get(), childCopy);
    EXPECT_EQ(lc->list[1].get(), &outsider);
    EXPECT_TRUE(lc->code.empty());
    // The counter is itself a copied field: the copy begins with the original's count, and its own
    // onCreated adds one.
    EXPECT_EQ(lc->createdCalls, l.createdCalls + 1); // fields are copied, then onCreated runs once
    EXPECT_TRUE(lc->insideSetAtCreate);
    EXPECT_EQ(childCopy->transform().localPosition(), glm::vec3(1, 2, 0));
    lc->clicked.invoke();
    EXPECT_EQ(childCopy->getComponent<Derived>()->calls, (std::vector<std::string>{"wave"}));
    // The original must stay silent; a call here would mean that the copy's event still pointed at
    // the old child.
    EXPECT_TRUE(d.calls.empty());
}

} // namespace
