#include "support/MentalHospitalSteps.h"

namespace {

using game::LocName;

class MentalHospitalVisitTest : public test::MentalHospitalSteps {};

TEST_F(MentalHospitalVisitTest, WalkthroughFindsEverythingAndBeatsVelmiraAtDominoes) {
    playThrough(LocName::MentalHospital, test::Visit::first, hospitalFinds(), [&] { beatVelmira(); });
}

TEST_F(MentalHospitalVisitTest, TheCompletedHospitalIsPlayedAgainToTheSecondTalk) {
    playThrough(LocName::MentalHospital, test::Visit::replay, hospitalFinds(), [&] { beatVelmira(); });
}

} // namespace
