#include "locations/part3/cellar/CellarScene.h"
#include "locations/part3/cellar/LastItem_Cellar.h"
#include "locations/part3/cellar/LocCellar.h"
#include "support/CellarSteps.h"
#include "ui/narrative/CharacterNarrative.h"

namespace {

using game::LocName;

// The cellar as the player reaches it: the story done up to Radad, opened from the third part's map.
class CellarVisitTest : public test::CellarSteps {
protected:
    test::FindSteps everything() { return cellarFinds(); }
};

TEST_F(CellarVisitTest, WalkthroughToTheExchangeWithRadad) {
    playThrough(LocName::Cellar, test::Visit::first, everything(), [&] { exchange(); });
}

TEST_F(CellarVisitTest, ReplayedFromTheMapToTheExchangeAgain) {
    playThrough(LocName::Cellar, test::Visit::replay, everything(), [&] { exchange(); });
}

} // namespace
