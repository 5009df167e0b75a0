#include "core/assets/LoadingScreen.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "locations/LocationCatalogue.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapMenu.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

namespace {

// The instance ids of every component under the object, itself included.
void collectOwners(const plat::GameObject* root, std::set<plat::InstanceId>& into) {
    if (!root) {
        return;
    }
    for (const auto& c : root->components()) {
        into.insert(c->instanceId());
    }
    for (const plat::Transform* child : root->transform().children()) {
        collectOwners(&child->gameObject(), into);
    }
}

// Whether any call of the frame just drawn came from one of the components.
bool drewAny(const plat::NullBackend& backend, const std::set<plat::InstanceId>& owners) {
    for (const plat::DrawRecord& r : backend.records()) {
        if (owners.contains(r.owner)) {
            return true;
        }
    }
    return false;
}

struct OpeningCase {
    const char* name;
    game::LocName loc; // played after every story location before it
    int storedState;   // the location's stored finds before the visit
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class LocationOpeningTest : public ::testing::TestWithParam<OpeningCase> {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
};

// Frame by frame from the map icon's click to the location at play: the map and the location are
// never drawn in one frame, and the location is seen (not under the loading screen) only once it
// is initialised, so an item found on an earlier visit is never seen in its place.
TEST_P(LocationOpeningTest, TheMapGoesUnseenAndTheLocationIsFirstSeenInitialised) {
    game::registerLocationCatalogue(e);
    const game::LocName loc = GetParam().loc;
    for (int before = static_cast<int>(game::LocName::PoliceRoom); before < static_cast<int>(loc); ++before) {
        game::DataManager::SaveLocationCompleted(static_cast<game::LocName>(before), true);
    }
    game::DataManager::SaveLocationState(loc, GetParam().storedState);
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    game::GameManager* gm = game::GameManager::shared();
    const plat::GameObject& screen = gm->loadingScreen->gameObject();
    const game::MapIcon* icon = nullptr;
    for (auto& i : menu->currentOpenedMap->icons) {
        if (i && i->locName == loc) {
            icon = i.get();
        }
    }
    ASSERT_NE(icon, nullptr);
    test::ContentDriver play(h);
    play.click(icon->gameObject());

    int coveredFrames = 0;
    int seenFrames = 0;
    for (int frame = 0; frame < 1200 && seenFrames < 30; ++frame) {
        const std::uint64_t madeBefore = h.backend().counters().texturesMade;
        h.step();
        const bool madeTextures = h.backend().counters().texturesMade != madeBefore;
        auto* loc = e.findObjectOfType<game::Location>(true);
        std::set<plat::InstanceId> map;
        std::set<plat::InstanceId> location;
        std::set<plat::InstanceId> cover;
        collectOwners(&menu->gameObject(), map);
        if (game::Map* m = menu->currentOpenedMap.get()) {
            collectOwners(&m->gameObject(), map);
        }
        collectOwners(loc ? &loc->gameObject() : nullptr, location);
        collectOwners(&screen, cover);
        const bool mapDrawn = drewAny(h.backend(), map);
        const bool locationDrawn = drewAny(h.backend(), location);
        ASSERT_FALSE(mapDrawn && locationDrawn) << "frame " << frame;
        if (!locationDrawn) {
            continue;
        }
        if (drewAny(h.backend(), cover)) {
            ++coveredFrames;
            continue;
        }
        ++seenFrames;
        // First seen already made: its textures (the bar's icons too) were made under the cover.
        if (seenFrames == 1) {
            EXPECT_FALSE(madeTextures) << "the frame the location is first seen in made textures";
        }
        // Seen: the run has initialised it, and what was found before is put away.
        ASSERT_EQ(gm->game()->location(), loc) << "frame " << frame;
        for (auto& f : loc->findables) {
            const game::Findable* findable = f.get();
            ASSERT_NE(findable, nullptr);
            std::set<plat::InstanceId> item;
            collectOwners(&findable->gameObject(), item);
            if ((GetParam().storedState & game::Game::bitOf(findable->index())) != 0) {
                ASSERT_TRUE(findable->isFound()) << "frame " << frame;
                EXPECT_FALSE(drewAny(h.backend(), item))
                    << findable->gameObject().name() << " is drawn, found before, in frame " << frame;
            }
        }
    }
    EXPECT_EQ(seenFrames, 30) << "the location is never seen";
    // The location runs its first frames under the loading screen, which goes once it is ready.
    EXPECT_GT(coveredFrames, 0);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_FALSE(screen.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Visits, LocationOpeningTest,
                         ::testing::Values(OpeningCase{"First", game::LocName::Backyard, 0},
                                           OpeningCase{"WithAFindFromBefore", game::LocName::Backyard, 1},
                                           OpeningCase{"TheBunkersFirstVisit", game::LocName::Bunker, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
