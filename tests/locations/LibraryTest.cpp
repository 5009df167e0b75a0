#include "support/LibrarySteps.h"

namespace {

using game::LocName;

// The library as the player reaches it: opened from the part-2 map.
class LibraryVisitTest : public test::LibrarySteps {
protected:
    test::FindSteps everything() { return libraryFinds(); }
};

TEST_F(LibraryVisitTest, WalkthroughFindsEverythingAndTheGrilleSpellsTheName) {
    playThrough(LocName::Library, test::Visit::first, everything(), [&] { readTheName(); });
}

TEST_F(LibraryVisitTest, TheCompletedLibraryIsPlayedAgainToTheName) {
    playThrough(LocName::Library, test::Visit::replay, everything(), [&] { readTheName(); });
}

} // namespace
