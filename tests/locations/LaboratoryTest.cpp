#include "core/progress/DataManager.h"
#include "locations/part2/laboratory/RadiationSign.h"
#include "support/LaboratorySteps.h"

namespace {

using game::LocName;

// The laboratory as the player reaches it: opened from the part-2 map.
class LaboratoryVisitTest : public test::LaboratorySteps {};

TEST_F(LaboratoryVisitTest, WalkthroughFindsEverythingAndBlowsTheHatchOpen) {
    playThrough(LocName::Laboratory, test::Visit::first, laboratoryFinds(), [&] { blowTheHatch(); });
}

TEST_F(LaboratoryVisitTest, TheCompletedLaboratoryIsPlayedAgainToTheBunker) {
    playThrough(LocName::Laboratory, test::Visit::replay, laboratoryFinds(), [&] { blowTheHatch(); });
}

} // namespace
