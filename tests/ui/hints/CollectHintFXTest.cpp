/*
 * Runs the effect that celebrates gained hints and checks the counts the bar shows, the sparkles,
 * the tap handling and the callback. ShowFX puts a copy of the game manager's template on screen.
 * The copy rises, waits for a tap, sends its hints flying and then disappears, so the tests follow
 * it by polling for the copy and its waiting state. A tap only counts once isWaitingForTap is
 * true, which is why that wait comes before the tap that launches the flight.
 */
#include "ui/hints/CollectHintFX.h"

#include "core/progress/ResourceManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/PointerInput.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LocationRunFixture.h"
#include "support/ScreenChecks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::CollectHintFX;
using game::ResourceManager;

class CollectHintFXTest : public test::LocationRunFixture {
protected:
    // The copy on screen, or null.
    CollectHintFX* shownCopy() {
        // The template has the same type as its copies, so it is told apart by address; without
        // this check it could be returned in place of the copy.
        for (CollectHintFX* fx : e.findObjectsOfType<CollectHintFX>()) {
            if (fx != gm->collectHintFX.get()) {
                return fx;
            }
        }
        return nullptr;
    }
    // Press and release are each followed by a step, so the game sees them in separate frames.
    void tapAnywhere() {
        auto& input = e.system<plat::PointerInput>();
        input.pointerPressed({600.0f, 400.0f});
        h.step();
        input.pointerReleased({600.0f, 400.0f});
        h.step();
    }
    // Plays until the copy is gone, writing down every count the bar shows on the way.
    std::vector<std::string> barCountsUntilDone() {
        // Seeding the list with the current text keeps seen.back() valid and makes the count
        // before the flight the first entry. Later entries are added only on a change, so a count
        // held over many frames appears once.
        std::vector<std::string> seen{bar->hintsCountText->text()};
        // The limit of 600 frames ends the loop even if the copy stays up; the caller then checks
        // that it is gone.
        for (int i = 0; i < 600 && shownCopy(); ++i) {
            h.step();
            if (bar->hintsCountText->text() != seen.back()) {
                seen.push_back(bar->hintsCountText->text());
            }
        }
        return seen;
    }
};

struct GainCase {
    int gain;
    std::vector<int> shownAdded; // the gain the bar shows, in order, over the old count
};

class CollectHintGainTest : public CollectHintFXTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(CollectHintGainTest, TheBarCountsUpAsTheHintsArrive) {
    const GainCase& c = GetParam();
    auto b = buildLocation(3);
    start(b);
    closeSpeech();
    h.runFor(2.2f);
    // Read before AddHint, because the stored count rises at once while the bar must still show
    // this old value after ShowFX.
    const int old = ResourceManager::shared().HintsCount();
    ResourceManager::shared().AddHint(c.gain);
    CollectHintFX::ShowFX(c.gain, nullptr);
    h.step();
    EXPECT_EQ(bar->hintsCountText->text(), std::to_string(old)); // the count before the gain
    ASSERT_TRUE(h.runUntil([&] { return shownCopy() && shownCopy()->isWaitingForTap(); }));
    test::ScreenCheckOptions only;
    only.scope = {&shownCopy()->gameObject()};
    EXPECT_SCREEN_OK(h, only);
    tapAnywhere();
    std::vector<std::string> expected;
    for (int added : c.shownAdded) {
        expected.push_back(std::to_string(old + added));
    }
    EXPECT_EQ(barCountsUntilDone(), expected);
    EXPECT_EQ(shownCopy(), nullptr);
    EXPECT_FALSE(gm->collectHintFX->gameObject().activeSelf()); // the template waits for the next
}

// The list for 20 equals 20 * k / 12 rounded down for k from 0 to 12: k = 1 gives 1, k = 2 gives
// 3, k = 3 gives 5. Small gains go up by one at a time.
INSTANTIATE_TEST_SUITE_P(Gains, CollectHintGainTest,
                         ::testing::Values(GainCase{1, {0, 1}}, GainCase{3, {0, 1, 2, 3}},
                                           GainCase{20, {0, 1, 3, 5, 6, 8, 10, 11, 13, 15, 16, 18, 20}}),
                         [](const auto& info) { return "Gain" + std::to_string(info.param.gain); });

// The icon rises in its sparkles; the tap bursts them for the flight while the gain keeps pulsing as
// it fades; only the hint icon trails them, and they die out after the last hint has arrived.
TEST_F(CollectHintFXTest, TheIconRisesInSparklesThatBurstForTheFlightWhileTheGainPulses) {
    CollectHintFX::ShowFX(3, nullptr);
    h.step();
    // The handle turns false when the copy is destroyed, so it can still be tested at the end,
    // when a plain pointer would dangle.
    plat::Handle<CollectHintFX> fx(shownCopy());
    ASSERT_TRUE(fx);
    plat::ParticleSystem* sparks = fx->particles.get();
    ASSERT_NE(sparks, nullptr);
    plat::GameObject& icon = fx->hintSR->gameObject();
    EXPECT_EQ(&sparks->transform().parent()->gameObject(), &icon);
    h.runFor(0.5f); // rising
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_GT(sparks->particleCount(), 0u);
    ASSERT_TRUE(h.runUntil([&] { return fx->isWaitingForTap(); }));
    plat::GameObject& gain = fx->hintsCountText->gameObject();
    EXPECT_TRUE(e.tweens().isTweening(gain)); // pulsing
    // Taken before the tap, as the baseline that the flight's rate must exceed.
    const float calm = sparks->emissionRate();

    tapAnywhere();
    EXPECT_FLOAT_EQ(sparks->emissionRate(), CollectHintFX::FLIGHT_EMISSION_RATE);
    EXPECT_GT(CollectHintFX::FLIGHT_EMISSION_RATE, calm);
    // The flying copies are siblings of the icon and share its name, so name and address together
    // pick them out.
    for (plat::Transform* t : icon.transform().parent()->children()) {
        const bool flyingCopy = &t->gameObject() != &icon && t->gameObject().name() == icon.name();
        if (flyingCopy) {
            EXPECT_TRUE(t->children().empty()) << "a copy without a trail";
        }
    }
    h.runFor(0.5f); // in flight
    EXPECT_TRUE(e.tweens().isTweening(gain));
    EXPECT_LT(fx->hintsCountText->color().a, 1.0f);
    EXPECT_GT(sparks->particleCount(), 0u);

    ASSERT_TRUE(h.runUntil([&] { return !sparks->isEmitting(); }));
    ASSERT_TRUE(h.runUntil([&] { return !icon.activeSelf(); })); // arrived and faded
    // The sparkles began as a child of the icon. Being active in the hierarchy after the icon is
    // switched off means they no longer hang under it.
    EXPECT_TRUE(sparks->gameObject().activeInHierarchy());       // left behind to die out
    EXPECT_TRUE(fx);
    ASSERT_TRUE(h.runUntil([&] { return !fx; }));
}

TEST_F(CollectHintFXTest, ATapDuringTheRiseIsNotTakenAndNothingTimesOut) {
    CollectHintFX::ShowFX(1, nullptr);
    h.runFor(0.5f);
    tapAnywhere();
    // Had the early tap been kept, the copy would have flown off without stopping to wait.
    ASSERT_TRUE(h.runUntil([&] { return shownCopy() && shownCopy()->isWaitingForTap(); }));
    h.runFor(30.0f);
    ASSERT_NE(shownCopy(), nullptr);
    EXPECT_TRUE(shownCopy()->isWaitingForTap());
}

TEST_F(CollectHintFXTest, WithoutTheBarTheCallbackRunsOnceAtTheEnd) {
    ASSERT_FALSE(bar->gameObject().activeSelf()); // on the map
    const std::string before = bar->hintsCountText->text();
    int finished = 0;
    CollectHintFX::ShowFX(2, [&] { ++finished; });
    ASSERT_TRUE(h.runUntil([&] { return shownCopy() && shownCopy()->isWaitingForTap(); }));
    EXPECT_EQ(finished, 0);
    tapAnywhere();
    ASSERT_TRUE(h.runUntil([&] { return shownCopy() == nullptr; }));
    // Checked after the copy is gone, so a second call during the flight would show up as 2.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bar->hintsCountText->text(), before);
}

} // namespace
