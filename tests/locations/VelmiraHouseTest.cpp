#include "support/VelmiraHouseSteps.h"

namespace {

using game::LocName;

// Velmira's house as the player reaches it: opened from the part-2 map.
class VelmiraHouseVisitTest : public test::VelmiraHouseSteps {
protected:
    test::FindSteps everything() { return velmiraHouseFinds(); }
};

TEST_F(VelmiraHouseVisitTest, WalkthroughFindsEverythingAndThePunkTalksOverThePhoto) {
    playThrough(LocName::VelmiraHouse, test::Visit::first, everything(), [&] { showHimThePhoto(); });
}

TEST_F(VelmiraHouseVisitTest, TheCompletedHouseIsPlayedAgainToThePunksTalk) {
    playThrough(LocName::VelmiraHouse, test::Visit::replay, everything(), [&] { showHimThePhoto(); });
}

} // namespace
