#pragma once

#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "locations/LocationCatalogue.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "support/SceneLookup.h"
#include "support/ScreenChecks.h"

#include <filesystem>
#include <string>

namespace test {

// A story location of the catalogue opened by a click on its icon of the default map of the
// booted game, the story before it done, its opening line closed and the bar's scroll over.
template <class Loc>
class StoryLocationFixture : public LocationRunFixture {
protected:
    ContentDriver play{h};
    plat::Handle<Loc> loc;
    bool clue = false;

    void open(game::LocName name, const std::filesystem::path& layout) {
        for (int i = 0; i < static_cast<int>(name); ++i) {
            game::DataManager::SaveLocationCompleted(static_cast<game::LocName>(i), true);
        }
        LocationRunFixture::SetUp();
        game::registerLocationCatalogue(e);
        play.seeAs(seenAsIn(layout));
        ASSERT_TRUE(play.openLocationFromMap(name));
        loc = dynamic_cast<Loc*>(gm->game()->location());
        ASSERT_TRUE(loc);
        loc->OnClueActivated.add([this](game::Location*) { clue = true; });
        ASSERT_TRUE(play.closeSpeech()); // the opening monologue
        h.runFor(1.5f);                  // the bar's start scroll
    }

    template <class T>
    T& item(const std::string& name) {
        return componentNamed<T>(loc->gameObject(), name);
    }
    glm::vec2 at(const std::string& name) { return worldPosOf(loc->gameObject(), name); }
    bool shown(const std::string& name) {
        return nodeNamed(loc->gameObject(), name).gameObject().activeInHierarchy();
    }
    int found(game::LocName name) const {
        return game::PlayerPrefs::GetInt("location_state_" + std::string(game::toString(name)));
    }
    // A tool dropped on its place: the item rides shift above the finger.
    void use(const std::string& tool, const std::string& place, float shift = 0.5f) {
        play.dragTo(tool, at(place) - glm::vec2(0.0f, shift));
    }
    // Plays until the location has ended back on the map, stored as completed.
    void endsOnTheMap(game::LocName name) {
        ASSERT_TRUE(play.closeSpeech()); // the closing line
        ASSERT_TRUE(play.runUntil([&] { return !loc && maps->gameObject().activeSelf(); }, 5.0f));
        EXPECT_TRUE(game::DataManager::IsLocationCompleted(name));
    }
};

} // namespace test
