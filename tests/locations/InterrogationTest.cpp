#include "locations/part2/interrogation/ItemLastInterrogation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "support/InterrogationSteps.h"

namespace {

using game::ItemLastInterrogation;
using game::LocName;

// The interrogation room as the player reaches it: opened from the part-2 map.
class InterrogationVisitTest : public test::InterrogationSteps {
protected:
    test::FindSteps everything() { return interrogationFinds(); }
};

TEST_F(InterrogationVisitTest, WalkthroughFindsEverythingByGesturesAndTheLieDetectorEndsTheTalk) {
    playThrough(LocName::Interrogation, test::Visit::first, everything(), [&] { questionHim(); });
}

TEST_F(InterrogationVisitTest, TheCompletedRoomIsPlayedAgainToTheDetector) {
    playThrough(LocName::Interrogation, test::Visit::replay, everything(), [&] { questionHim(); });
}

// The heart monitor draws each answer in its mode: a lie red, the truth green, and the old man
// nods or shakes his head as he answers.
TEST_F(InterrogationVisitTest, TheDetectorDrawsEachAnswerInItsOwnColour) {
    open(LocName::Interrogation);
    startPlay();
    findInTurn(everything());
    auto& monitor = item<plat::SpriteRenderer>("CardioMonitor");
    questionHim([&](const ItemLastInterrogation::Answer& a) {
        const int mode = a.isItTrue ? ItemLastInterrogation::trueAnsSt : ItemLastInterrogation::falseAnsSt;
        EXPECT_EQ(monitor.material().getInt(ItemLastInterrogation::ModeID), mode);
        const plat::Color drawn = monitor.finalColor();
        if (a.isItTrue) {
            EXPECT_GT(drawn.g, 2.0f * drawn.r) << "the truth draws green";
        } else {
            EXPECT_GT(drawn.r, 2.0f * drawn.g) << "a lie draws red";
        }
        EXPECT_EQ(clipOf("OldMan"), a.answersYes ? ItemLastInterrogation::yeap : ItemLastInterrogation::nope);
    });
    endsOnTheMap();
}

} // namespace
