/*
 * Drives a touch item and two kinds of shelf through their callbacks, state objects, colliders and
 * sounds. The first two fixtures send pointer gestures at an item after initialize, while the
 * shelf with its own holder object is mostly driven by direct openShelf calls. References to the
 * opened and closed objects are assigned before the item is started, because the starting state is
 * applied to them then. Sounds are checked by counting plays per clip name, and callbacks by what
 * the listeners collected.
 */
#include "interaction/finds/ItemShelf.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/GestureScript.h"
#include "interaction/items/ItemDefTouch.h"
#include "interaction/TouchScene.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace {

class TouchShelfTest : public test::TouchScene {};

TEST_F(TouchShelfTest, TouchItemFinishesOnTheTouchItself) {
    auto& bell = makeItem<game::ItemDefTouch>("bell", {0, 0, 0});
    std::vector<std::string> order;
    bell.onTouchedDown += [&] { order.push_back("down"); };
    bell.actionFinishedCallback += [&] { order.push_back("finished"); };
    initialize(bell);
    test::GestureScript touch{h, bell};
    // No release follows, so both entries must come from the press itself, with the touch callback
    // ahead of the finish one.
    touch.press({0, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"down", "finished"}));
    EXPECT_TRUE(bell.isPlaced());
    EXPECT_FALSE(collider(bell));
}

class ShelfTest : public test::TouchScene {
protected:
    // Both state colliders sit on the drawer itself, so its touches reach its gesture detector.
    game::ItemShelf& shelf = makeItem<game::ItemShelf>("drawer", {0, 0, 0});
    plat::GameObject& opened = e.createObject("drawer_open");
    plat::GameObject& closed = e.createObject("drawer_shut");
    void SetUp() override {
        shelf.openedState = &opened;
        shelf.closedState = &closed;
        // The drawer already has a collider from makeItem, which stays the closed one. The lookup
        // below has to return that first collider and not this new one, or both states would share
        // a collider and the checks that just one is enabled could not hold.
        auto& open = shelf.gameObject().addComponent<plat::BoxCollider2D>();
        open.setSize({0.5f, 0.5f});
        // The box covers y from -0.75 to -0.25, so a tap at {0, -0.5f} hits it and a tap at {0, 0}
        // misses it.
        open.setOffset({0.0f, -0.5f});
        shelf.colliderOpened = &open;
        shelf.colliderClosed = shelf.gameObject().getComponent<plat::Collider2D>();
        // The toggle test taps twice, so the shelf must still react after its first action has
        // finished.
        shelf.disableInteractionAtFinish = false;
        initialize(shelf);
    }
    bool enabled(plat::GameObject& state) {
        // The state is told by address: anything other than opened reads the closed collider.
        plat::Collider2D* c = &state == &opened ? shelf.colliderOpened.get() : shelf.colliderClosed.get();
        return c->enabled();
    }
};

TEST_F(ShelfTest, StartsClosedSilentlyAndTogglesOnEveryTouchWithTheLockerSound) {
    EXPECT_FALSE(opened.activeSelf());
    EXPECT_TRUE(closed.activeSelf());
    EXPECT_EQ(playsOf("locker"), 0);
    EXPECT_FALSE(enabled(opened));
    EXPECT_TRUE(enabled(closed));
    int finished = 0;
    shelf.actionFinishedCallback += [&] { ++finished; };
    test::GestureScript touch{h, shelf};
    touch.tap({0, 0});
    EXPECT_TRUE(shelf.isOpened());
    EXPECT_TRUE(opened.activeSelf());
    EXPECT_FALSE(closed.activeSelf());
    EXPECT_TRUE(enabled(opened));
    EXPECT_FALSE(enabled(closed));
    EXPECT_EQ(playsOf("locker"), 1);
    // Stopping the sounds also clears what playsOf reports, so the 1 expected below belongs to the
    // second tap alone. The finished counter is not reset and reaches 2 over both taps.
    e.system<plat::AudioSystem>().stopAllSounds();
    touch.tap({0, -0.5f});
    EXPECT_FALSE(shelf.isOpened());
    EXPECT_TRUE(closed.activeSelf());
    EXPECT_EQ(playsOf("locker"), 1);
    EXPECT_EQ(finished, 2);
}

TEST_F(ShelfTest, OpeningWhatIsOpenPlaysNothing) {
    // The shelf starts closed, so this call is a real change. Its sound is stopped before the
    // repeated call, which must add none.
    shelf.openShelf(true);
    e.system<plat::AudioSystem>().stopAllSounds();
    shelf.openShelf(true);
    EXPECT_EQ(playsOf("locker"), 0);
    EXPECT_TRUE(opened.activeSelf());
}

class Shelf2Test : public test::TouchScene {
protected:
    // Here the state objects bring their own colliders, which enabled() looks up on them, while
    // the shelf component sits on a separate holder.
    plat::GameObject& opened = makeObject("box_open", {0, 0, 0});
    plat::GameObject& closed = makeObject("box_shut", {0, 0, 0});
    plat::GameObject& holder = e.createObject("box");
    game::ItemShelf_2* shelf = nullptr;
    std::vector<bool> clicks;

    // The fields and the listener are set before the step that starts the component, so the start
    // already sees them. An event raised by the start would also land in clicks; the tests
    // expecting exact contents rely on there being none.
    game::ItemShelf_2& make(bool openedAtStart, bool interactive = true) {
        shelf = &holder.addComponent<game::ItemShelf_2>();
        shelf->openedAtStart = openedAtStart;
        shelf->isInteractionEnabledAtStart = interactive;
        shelf->openedState = &opened;
        shelf->closedState = &closed;
        shelf->OnClicked.addListener([this](bool o) { clicks.push_back(o); });
        h.step();
        return *shelf;
    }
    bool enabled(plat::GameObject& go) { return go.getComponent<plat::Collider2D>()->enabled(); }
};

TEST_F(Shelf2Test, StartLogsAndSetsTheStateAndInteraction) {
    auto& s = make(true, false);
    EXPECT_TRUE(plat::Log::contains("Name: box, openedAtStart: True"));
    EXPECT_TRUE(s.isOpened());
    EXPECT_FALSE(closed.activeSelf());
    EXPECT_FALSE(enabled(opened));
    EXPECT_FALSE(enabled(closed));
    // Interaction switches the colliders of both states together, whichever state is shown, unlike
    // the drawer above, where one collider is on at a time.
    s.enableInteraction(true);
    EXPECT_TRUE(enabled(opened));
    EXPECT_TRUE(enabled(closed));
}

TEST_F(Shelf2Test, OpenAndCloseRaiseTheEventAndPlayTheirSounds) {
    auto& s = make(false);
    s.openSound = clip("lid_up");
    s.openShelf(true);
    EXPECT_EQ(clicks, (std::vector<bool>{true}));
    EXPECT_EQ(playsOf("lid_up"), 1);
    EXPECT_TRUE(opened.activeSelf());
    EXPECT_FALSE(closed.activeSelf());
    s.openShelf(true); // no change: nothing
    EXPECT_EQ(clicks.size(), 1u);
    s.openShelf(false); // no close clip: the common locker sound
    EXPECT_EQ(clicks, (std::vector<bool>{true, false}));
    EXPECT_EQ(playsOf("locker"), 1);
    EXPECT_TRUE(closed.activeSelf());
}

// Three switches and the number of plays expected from one opening followed by one closing.
struct MuteCase {
    bool disableOpen;
    bool disableClose;
    bool fromStart;
    int openPlays;
    int closePlays;
};

// GoogleTest finds this overload by the parameter's namespace and uses it to describe a failing
// row.
void PrintTo(const MuteCase& c, std::ostream* os) {
    *os << "open off " << c.disableOpen << ", close off " << c.disableClose << ", from start " << c.fromStart;
}

class Shelf2MuteTest : public Shelf2Test, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(Shelf2MuteTest, SwitchesSilenceTheirOwnSound) {
    const auto c = GetParam();
    auto& s = make(false);
    s.openSound = clip("lid_up");
    s.closeSound = clip("lid_down");
    s.disableOpenAudioFX = c.disableOpen;
    s.disableCloseAudioFX = c.disableClose;
    s.isPlayingFromSTART = c.fromStart;
    s.openShelf(true);
    s.openShelf(false);
    EXPECT_EQ(playsOf("lid_up"), c.openPlays);
    EXPECT_EQ(playsOf("lid_down"), c.closePlays);
    EXPECT_EQ(clicks.size(), 2u); // the event comes either way
}

// Each mute switch silences its own clip, giving 0 and 1 or 1 and 0, while the from-start flag
// silences both.
INSTANTIATE_TEST_SUITE_P(Table, Shelf2MuteTest,
                         ::testing::Values(MuteCase{false, false, false, 1, 1},
                                           MuteCase{true, false, false, 0, 1},
                                           MuteCase{false, true, false, 1, 0},
                                           MuteCase{false, false, true, 0, 0}));

} // namespace
