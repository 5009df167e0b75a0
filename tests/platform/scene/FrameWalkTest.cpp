// The onFrame walk while its hooks change the scene, and the engine's lists across churn.
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Journals its frames; runs an action inside its onFrame when one is set.
class Walker : public plat::Component {
public:
    Walker(Journal* j, std::string name, int order = 0)
        : journal_(j), name_(std::move(name)), order_(order) {}
    int executionOrder() const override { return order_; }
    void onStarted() override { journal_->push_back(name_ + ":started"); }
    void onFrame() override {
        journal_->push_back(name_);
        // The exchange empties the member first and keeps the closure in a local, so it can't run
        // again next frame, and it may set a new action without overwriting itself mid-call.
        if (auto act = std::exchange(action, nullptr)) {
            act();
        }
    }
    std::function<void()> action; // runs once

private:
    Journal* journal_;
    std::string name_;
    int order_;
};

// Three objects walked in the order a, b, c. Each case gives a an action for the next frame
// and says what that frame and the one after it journal.
struct Scene {
    explicit Scene(plat::Engine& e, Journal& j) : engine(e), journal(j) {
        for (const char* n : {"a", "b", "c"}) {
            plat::GameObject& go = e.createObject(n);
            // All share order 0, so creation order alone decides the walk. The pointers don't own:
            // once a case destroys a walker, its accessor must not be used again.
            walkers.push_back(&go.addComponent<Walker>(&j, n));
        }
    }
    plat::Engine& engine;
    Journal& journal;
    std::vector<Walker*> walkers;
    Walker& a() { return *walkers[0]; }
    Walker& b() { return *walkers[1]; }
    Walker& c() { return *walkers[2]; }
};

struct WalkCase {
    const char* what;
    // Null when the row needs no preparation. Otherwise it gets a frame of its own, so its change
    // has settled by the time the action runs.
    std::function<void(Scene&)> before; // between frames, before the frame that mutates
    std::function<void(Scene&)> action; // inside a's onFrame
    Journal thisFrame, nextFrame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in WalkCase's namespace;
// without it a failing row would print as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.what;
}

class WalkTable : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkTable, HooksChangingTheSceneDuringTheWalk) {
    Journal j; // outlives the engine
    test::Harness h;
    Scene s(h.engine(), j);
    h.step(); // all started
    if (GetParam().before) {
        GetParam().before(s);
        h.step();
    }
    // Set after any preparing step, since the first frame that reaches a uses the action up. The
    // captured scene is a local that lives through both checked frames.
    s.a().action = [&] { GetParam().action(s); };
    j.clear();
    h.step();
    EXPECT_EQ(j, GetParam().thisFrame) << "this frame";
    j.clear();
    h.step();
    EXPECT_EQ(j, GetParam().nextFrame) << "next frame";
}

INSTANTIATE_TEST_SUITE_P(
    Mutations, WalkTable,
    ::testing::Values(
        WalkCase{"a later component disabled is skipped",
                 nullptr,
                 [](Scene& s) { s.b().setEnabled(false); },
                 {"a", "c"},
                 {"a", "c"}},
        WalkCase{"a later component enabled runs from the next frame",
                 [](Scene& s) { s.b().setEnabled(false); },
                 [](Scene& s) { s.b().setEnabled(true); },
                 {"a", "c"},
                 {"a", "b", "c"}},
        WalkCase{"a later component disabled and enabled again runs from the next frame",
                 nullptr,
                 [](Scene& s) {
                     // Being enabled again doesn't give b its turn back: it misses the frame that
                     // toggled it and returns to its place between a and c in the next.
                     s.b().setEnabled(false);
                     s.b().setEnabled(true);
                 },
                 {"a", "c"},
                 {"a", "b", "c"}},
        WalkCase{"an earlier component disabled and enabled again runs once next frame",
                 nullptr,
                 [](Scene& s) {
                     // This runs at c's turn in the same walk, after a has had its own, and a must
                     // neither run twice now nor be listed twice next frame. Capturing s binds to
                     // the Scene itself, so it stays valid after the outer lambda returns.
                     s.c().action = [&s] {
                         s.a().setEnabled(false);
                         s.a().setEnabled(true);
                     };
                 },
                 {"a", "b", "c"},
                 {"a", "b", "c"}},
        WalkCase{"a later object destroyed still runs: the destroy waits for the end of the frame",
                 nullptr,
                 [](Scene& s) { s.engine.destroy(s.b().gameObject()); },
                 {"a", "b", "c"},
                 {"a", "c"}},
        WalkCase{"a later component destroyed likewise still runs",
                 nullptr,
                 [](Scene& s) { s.engine.destroy(s.b()); },
                 {"a", "b", "c"},
                 {"a", "c"}},
        WalkCase{"the walking component destroying itself lets the rest run",
                 nullptr,
                 [](Scene& s) { s.engine.destroy(s.a().gameObject()); },
                 {"a", "b", "c"},
                 {"b", "c"}},
        WalkCase{"a later object deactivated is skipped",
                 nullptr,
                 [](Scene& s) { s.b().gameObject().setActive(false); },
                 {"a", "c"},
                 {"a", "c"}},
        WalkCase{"a later object activated again runs from the next frame",
                 [](Scene& s) { s.b().gameObject().setActive(false); },
                 [](Scene& s) { s.b().gameObject().setActive(true); },
                 {"a", "c"},
                 {"a", "b", "c"}},
        WalkCase{"a component added starts next frame, then runs in creation order",
                 nullptr,
                 [](Scene& s) { s.engine.createObject("d").addComponent<Walker>(&s.journal, "d"); },
                 {"a", "b", "c"},
                 {"d:started", "a", "b", "c", "d"}},
        WalkCase{"a component added with an earlier order goes first from the next frame",
                 nullptr,
                 [](Scene& s) { s.engine.createObject("e").addComponent<Walker>(&s.journal, "e", -10); },
                 {"a", "b", "c"},
                 {"e:started", "e", "a", "b", "c"}},
        WalkCase{"a component added on an object destroyed in the same frame never runs",
                 nullptr,
                 [](Scene& s) {
                     // The start and the destroy both wait past the walk, and the destroy wins:
                     // neither frame holds d:started or d.
                     plat::GameObject& d = s.engine.createObject("d");
                     d.addComponent<Walker>(&s.journal, "d");
                     s.engine.destroy(d);
                 },
                 {"a", "b", "c"},
                 {"a", "b", "c"}}));

// Creation order holds for components enabled again after their entries were dropped, mixed
// with ones that never left, and the walk skips what was destroyed between frames.
TEST(FrameWalk, CreationOrderSurvivesChurn) {
    Journal j;
    test::Harness h;
    plat::Engine& e = h.engine();
    std::vector<Walker*> all;
    for (int i = 0; i < 300; ++i) {
        all.push_back(&e.createObject("o").addComponent<Walker>(&j, std::to_string(i), i % 3 == 0 ? 5 : 0));
    }
    h.step();
    for (int i = 0; i < 300; ++i) {
        if (i % 10 != 0) {
            all[static_cast<std::size_t>(i)]->setEnabled(false);
        }
    }
    h.step(); // the walk drops the idle entries
    // Enabling from the highest number down means a list that simply appended would come out
    // reversed. Multiples of 4 that aren't multiples of 10 stay off: 7 returns, 4 doesn't, 20
    // never left.
    for (int i = 299; i >= 0; --i) {
        if (i % 10 != 0 && i % 4 != 0) {
            all[static_cast<std::size_t>(i)]->setEnabled(true);
        }
    }
    // No frame runs between enabling and destroying, so this takes walkers in each state: 1 has
    // just returned, 8 is still disabled and 50 never left.
    for (int i = 1; i < 300; i += 7) {
        e.destroy(all[static_cast<std::size_t>(i)]->gameObject());
    }
    j.clear();
    h.step();
    Journal want;
    // Execution order is the outer loop, creation number the inner one. The order 0 part opens 2,
    // 5, 7, 10, since 1 and 8 are destroyed and 4 is disabled; the order 5 part opens 0, 3, 6, 9.
    for (int order : {0, 5}) {
        for (int i = 0; i < 300; ++i) {
            const bool enabled = i % 10 == 0 || i % 4 != 0;
            const bool destroyed = i % 7 == 1;
            if ((i % 3 == 0 ? 5 : 0) == order && enabled && !destroyed) {
                want.push_back(std::to_string(i));
            }
        }
    }
    EXPECT_EQ(j, want);
}

// Objects made and destroyed between frames in bulk: the survivors keep their order as roots
// and start once in creation order; the destroyed never start.
TEST(FrameWalk, BulkDestroyBetweenFramesKeepsOrderAndStarts) {
    Journal j;
    test::Harness h;
    plat::Engine& e = h.engine();
    std::vector<plat::GameObject*> made;
    for (int i = 0; i < 400; ++i) {
        plat::GameObject& go = e.createObject("o" + std::to_string(i));
        go.addComponent<Walker>(&j, std::to_string(i));
        made.push_back(&go);
    }
    Journal want;
    std::vector<std::string> roots;
    for (int i = 0; i < 400; ++i) {
        // Four of every five go, leaving gaps over the whole list and 80 survivors: 0, 5, 10 and
        // so on.
        if (i % 5 != 0) {
            e.destroy(*made[static_cast<std::size_t>(i)]);
        } else {
            want.push_back(std::to_string(i) + ":started");
            roots.push_back("o" + std::to_string(i));
        }
    }
    std::vector<std::string> names;
    // Read before any step: a destroy between frames takes the object out of the roots, the count
    // and the name lookup at once.
    for (plat::GameObject* r : e.rootObjects()) {
        names.push_back(r->name());
    }
    EXPECT_EQ(names, roots);
    EXPECT_EQ(e.objectCount(), roots.size());
    EXPECT_EQ(e.findObject("o10"), made[10]);
    EXPECT_EQ(e.findObject("o11"), nullptr);
    h.step();
    // The step journals starts ahead of frame entries, so cutting to 80 leaves just the starts. A
    // journal that was too short would be padded with empty strings and still fail the comparison.
    j.resize(want.size());
    EXPECT_EQ(j, want);
}

} // namespace
