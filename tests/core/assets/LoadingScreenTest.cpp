/*
 * Checks how LoadingScreen runs a load: it shows itself, settles for 0.3 s, starts the loader,
 * then stays open, closes, or hides on failure. The fixture builds an inactive screen with a bar
 * under it, and the tests move time on through the harness, frame by frame. Real scene loaders
 * cover the scene switch, while ScriptedLoadable lets a test decide when the work ends and how.
 * Progress goes from the loader's callback into targetProgress, and the bar follows it at 2.5 a
 * second. A test has to step frames before it reads the fill or the task, because both change as
 * time passes.
 */
#include "core/assets/LoadingScreen.h"

#include "core/assets/EasyProgressBar.h"
#include "core/assets/SceneLoader.h"
#include "core/assets/SceneLoaderFromAddressables.h"
#include "platform/assets/AssetStore.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using game::LoadingScreen;

// A loader that reports the given progress and finishes (or fails) when the test says so.
class ScriptedLoadable : public game::ILoadable {
public:
    // Handed to the callback once per Load call, before any wait, so a test can look for this
    // exact value in the screen's targetProgress.
    float progress = 0.5f;
    bool awaitBar = false;
    // Load stays suspended on this source until the test calls setResult or setException; an
    // exception set here comes out of Load's own task.
    plat::TaskSource<void> finish;
    int calls = 0;

    plat::Task<void> Load(std::function<void(float)> onProgressChanged, plat::Condition waitUntil) override {
        ++calls;
        if (onProgressChanged) {
            onProgressChanged(progress);
        }
        if (awaitBar) {
            co_await waitUntil;
        }
        // The named local keeps the task in the coroutine frame for as long as the await is
        // suspended.
        plat::Task<void> done = finish.task();
        co_await done;
    }
};

class LoadingScreenTest : public ::testing::Test {
protected:
    test::GameHarness h;
    // Bound from h, so h has to stay declared above it: members are initialised in declaration
    // order.
    plat::Engine& e = h.engine();
    LoadingScreen* screen = nullptr;
    game::EasyProgressBar* bar = nullptr;

    void SetUp() override {
        // The recent log is static and outlives a single test, so old lines are dropped before the
        // log is searched.
        plat::Log::clearRecent();
        e.scenes().registerScene("Other", [](plat::Engine& en) { en.createObject("OtherRoot"); });
        // The batch lives until SetUp returns, so it covers the whole build, including the bar's
        // assignment and the final setActive(false).
        plat::Engine::Batch batch(e);
        auto& go = e.createObject("LoadingScreen");
        auto& barGo = e.createObject("Bar", &go);
        barGo.addComponent<plat::Image>();
        bar = &barGo.addComponent<game::EasyProgressBar>();
        screen = &go.addComponent<LoadingScreen>();
        screen->easyProgressBar = bar;
        // Starting inactive means that a visible screen in a test was turned on by Show or Load.
        go.setActive(false);
    }
    bool visible() const { return screen->gameObject().activeSelf(); }
    // The bar's rise in one frame: 2.5 a second over 60 frames a second is about 0.0417.
    static constexpr float kStep = 2.5f / 60.0f;
};

// Twelve steps of 0.0417 add up to about 0.5, and the bar stops only once it is past the target.
// Rounding may therefore cost a thirteenth step, to about 0.542, which is why the upper bound
// allows one kStep more.
TEST_F(LoadingScreenTest, TheBarRisesAtItsSpeedStopsJustPastTheTargetAndNeverGoesBack) {
    screen->Show();
    EXPECT_TRUE(visible());
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    screen->SetLoadingProgress(0.5f);
    h.step();
    EXPECT_NEAR(bar->FillAmount(), kStep, 1e-5);
    h.runFor(1.0f);
    EXPECT_GT(bar->FillAmount(), 0.5f);
    EXPECT_LE(bar->FillAmount(), 0.5f + kStep + 1e-5);
    const float reached = bar->FillAmount();
    screen->OnProgressChanged(0.2f); // a lower target leaves the bar where it is
    h.runFor(0.5f);
    // Compared exactly, because a bar already past its target must not move at all.
    EXPECT_EQ(bar->FillAmount(), reached);
    screen->Hide();
    EXPECT_FALSE(visible());
    screen->Show(); // only showing again empties it
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_EQ(screen->targetProgress, 0.0f);
}

// After one frame the fill is 0.042, below 0.1, so the condition is open. Three frames bring it to
// 0.125 and satisfy it. Raising the target to 0.9 puts the bar behind again, yet the condition
// must stay satisfied, so it cannot be a fresh comparison of fill and target.
TEST_F(LoadingScreenTest, TheBarConditionHoldsOnceOvertakenEvenWhenTheTargetRises) {
    screen->Show();
    screen->SetLoadingProgress(0.1f);
    plat::Condition done = screen->WaitUntilProgressFinishes();
    h.step();
    EXPECT_FALSE(done.isSatisfied());
    h.runFor(0.2f);
    EXPECT_TRUE(done.isSatisfied());
    screen->SetLoadingProgress(0.9f);
    h.step();
    EXPECT_TRUE(done.isSatisfied());
}

TEST_F(LoadingScreenTest, AHeldSceneActivationWaitsUntilTheBarHasPassedFull) {
    e.keepAcrossScenes(screen->gameObject()); // to read the bar after the switch
    auto task = screen->Load(std::make_shared<game::SceneLoader>("Other"), false);
    EXPECT_TRUE(visible());
    // Taken before any frame is stepped, so the measured time includes the settling.
    const double start = e.time().unscaledTime();
    ASSERT_TRUE(h.runUntil([&] { return e.scenes().activeScene().name() == "Other"; }));
    // Read in the first frame that has the new scene active, so it shows how far the bar was when
    // the activation was let through.
    const float fillBeforeSwitch = bar->FillAmount();
    // 300 ms of settling, then from one step above 0 the bar climbs past 1.0 at 2.5 a second.
    EXPECT_GE(e.time().unscaledTime() - start, 0.3 + (1.0 - kStep) / 2.5);
    EXPECT_GT(fillBeforeSwitch, 1.0f);
    EXPECT_LE(fillBeforeSwitch, 1.0f + kStep + 1e-5);
    h.step();
    EXPECT_TRUE(task.isDone());
    EXPECT_FALSE(task.isFaulted());
    EXPECT_TRUE(visible()); // left open, as the play room's way back asks
}

TEST_F(LoadingScreenTest, AfterTheLoadTheScreenStaysOrClosesAsAsked) {
    // Both passes use the same screen. The first leaves it open, so the second also covers a Load
    // that starts on a screen already showing.
    for (bool close : {false, true}) {
        auto loadable = std::make_shared<ScriptedLoadable>();
        auto task = screen->Load(loadable, close);
        // 0.35 s is just past the 0.3 s of settling, so the loader has been called and has
        // reported its 0.5.
        h.runFor(0.35f);
        EXPECT_EQ(loadable->calls, 1);
        EXPECT_FLOAT_EQ(screen->targetProgress, 0.5f);
        loadable->finish.setResult();
        h.step();
        ASSERT_TRUE(task.isDone());
        EXPECT_EQ(visible(), !close) << close;
    }
}

// The two runs bracket the 0.3 s of settling: no call by 0.25 s, one call by 0.35 s.
TEST_F(LoadingScreenTest, TheLoadStartsOnlyAfterTheScreenSettled) {
    auto loadable = std::make_shared<ScriptedLoadable>();
    auto task = screen->Load(loadable, true);
    h.runFor(0.25f);
    EXPECT_EQ(loadable->calls, 0);
    h.runFor(0.1f);
    EXPECT_EQ(loadable->calls, 1);
    loadable->finish.setResult();
    h.step();
    EXPECT_TRUE(task.isDone());
}

TEST_F(LoadingScreenTest, AFailedLoadHidesTheScreenAndReachesTheCaller) {
    struct Case {
        const char* what;
        // A factory, so each loader is built inside the loop, after the previous case has
        // finished.
        std::function<std::shared_ptr<game::ILoadable>()> make;
        std::function<void(game::ILoadable&)> fail;
    };
    // The first two loaders fail by themselves because the name "Nowhere" is registered nowhere,
    // so their fail step is empty. The third fails only when told to.
    const std::vector<Case> cases = {
        {"scene not in the build", [] { return std::make_shared<game::SceneLoader>("Nowhere"); },
         [](game::ILoadable&) {}},
        {"scene not in the asset store",
         [] { return std::make_shared<game::SceneLoaderFromAddressables>("Nowhere"); },
         [](game::ILoadable&) {}},
        {"loader failure", [] { return std::make_shared<ScriptedLoadable>(); },
         [](game::ILoadable& l) {
             // The cast holds because this same case's factory makes a ScriptedLoadable.
             static_cast<ScriptedLoadable&>(l).finish.setException(
                 std::make_exception_ptr(std::runtime_error("broken")));
         }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message left by the previous one cannot satisfy the log
        // check.
        plat::Log::clearRecent();
        auto loadable = c.make();
        // Asks for the screen to stay open, which shows that a failure hides it whatever the flag
        // says.
        auto task = screen->Load(loadable, false);
        h.runFor(0.35f);
        c.fail(*loadable);
        ASSERT_TRUE(h.runUntil([&] { return task.isDone(); }, 120)) << c.what;
        EXPECT_TRUE(task.isFaulted()) << c.what;
        EXPECT_FALSE(visible()) << c.what;
        EXPECT_TRUE(plat::Log::contains("LOAD__ load failed: ")) << c.what;
        // A failed load leaves the starting scene active.
        EXPECT_EQ(e.scenes().activeScene().name(), "Untitled") << c.what;
    }
}

TEST_F(LoadingScreenTest, AStoredSceneLoadsWithoutWaitingForTheBar) {
    // SetUp registered "Other" with the scene manager; this entry puts the same name in the asset
    // store, where the stored-scene loader looks.
    e.system<plat::AssetStore>().registerScene("Other",
                                               [](plat::Engine& en) { en.createObject("OtherRoot"); });
    // The screen is not kept across scenes here, so the switch destroys it. The handle then turns
    // false, where the raw pointer would dangle.
    plat::Handle<LoadingScreen> kept(screen);
    auto task = screen->Load(std::make_shared<game::SceneLoaderFromAddressables>("Other"), true);
    const double start = e.time().unscaledTime();
    ASSERT_TRUE(h.runUntil([&] { return e.scenes().activeScene().name() == "Other"; }, 120));
    // Well before a bar from 0 could have reached 1.0.
    EXPECT_LT(e.time().unscaledTime() - start, 0.3 + 1.0 / 2.5);
    h.step(2);
    EXPECT_TRUE(task.isDone());
    EXPECT_FALSE(task.isFaulted());
    EXPECT_FALSE(kept); // the screen went with its scene; nothing touched it after
}

} // namespace
