#pragma once

#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "locations/LocationCatalogue.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "support/MainSceneBoot.h"
#include "support/SceneLookup.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "ui/map/Map.h"
#include "ui/menus/PackageCell.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/NarrativeCloud.h"

#include <filesystem>
#include <string>

namespace test {

// A location of the third part opened by a click on its icon of the part's map, reached from the
// part chooser as the player reaches it, with the story before it done, its opening line closed
// and the bar's scroll over.
template <class Loc>
class PartThreeFixture : public LocationRunFixture {
protected:
    ContentDriver play{h};
    plat::Handle<Loc> loc;
    bool clue = false;

    // foundMask: the location's finds stored as made before (all of them: the goal is up at once).
    void open(game::LocName name, const std::filesystem::path& layout, bool completedBefore = false,
              int foundMask = 0) {
        for (int i = 0; i < static_cast<int>(name); ++i) {
            if (i < static_cast<int>(game::LocName::CI_Backyard) ||
                i >= static_cast<int>(game::LocName::ForestEdge)) {
                game::DataManager::SaveLocationCompleted(static_cast<game::LocName>(i), true);
            }
        }
        if (completedBefore) {
            game::DataManager::SaveLocationCompleted(name, true);
        }
        if (foundMask != 0) {
            game::PlayerPrefs::SetInt("location_state_" + std::string(game::toString(name)), foundMask);
        }
        LocationRunFixture::SetUp();
        game::registerLocationCatalogue(e);
        ASSERT_TRUE(openPartThreeMap());
        play.seeAs(seenAsIn(layout));
        ASSERT_TRUE(play.openLocationFromMap(name));
        loc = dynamic_cast<Loc*>(gm->game()->location());
        ASSERT_TRUE(loc);
        loc->OnClueActivated.add([this](game::Location*) { clue = true; });
    }
    // The opening line, once the location has come in.
    void startSearch(float maxSeconds = 10.0f) {
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, maxSeconds));
        ASSERT_TRUE(play.closeSpeech());
        h.runFor(1.5f); // the bar's start scroll
    }

    // From the open map back to the chooser, along it to the third part and into that part's map.
    bool openPartThreeMap() {
        plat::GameObject* back = e.findObject("BackButton");
        if (!back) {
            return false;
        }
        play.click(*back);
        game::PackageMenu* packs = nullptr;
        if (!play.runUntil([&] {
                packs = e.findObjectOfType<game::PackageMenu>();
                return packs && chooserCell(*packs, 1);
            })) {
            return false;
        }
        if (!bringChooserCellIntoView(h, *packs, 2)) {
            return false;
        }
        game::PackageCell* part3 = chooserCell(*packs, 2);
        if (!part3) {
            return false;
        }
        play.click(part3->gameObject());
        return play.runUntil([&] {
            game::Map* map = maps->currentOpenedMap.get();
            return map && map->mapType() == game::MapType::MapPart_3 && map->isInteractionEnabled;
        });
    }

    template <class T>
    T& item(const std::string& name) {
        return componentNamed<T>(loc->gameObject(), name);
    }
    glm::vec2 at(const std::string& name) { return worldPosOf(loc->gameObject(), name); }
    plat::GameObject& object(const std::string& name) { return nodeNamed(loc->gameObject(), name).gameObject(); }
    // The finds so far as bits: stored ones on a first visit, the run's own on a replay (a
    // completed location stores none).
    int findsMade(game::LocName name, bool replay) {
        if (!replay) {
            return found(name);
        }
        int mask = 0;
        for (std::size_t i = 0; i < loc->findables.size(); ++i) {
            if (loc->findables[i] && loc->findables[i]->isFound()) {
                mask |= 1 << i;
            }
        }
        return mask;
    }
    // Shown with its touch switched on.
    bool touchable(const std::string& name) {
        plat::GameObject& go = nodeNamed(loc->gameObject(), name).gameObject();
        auto* c = go.getComponent<plat::Collider2D>();
        return c && c->enabled() && c->gameObject().activeInHierarchy();
    }
    bool shown(const std::string& name) {
        return nodeNamed(loc->gameObject(), name).gameObject().activeInHierarchy();
    }
    int found(game::LocName name) const {
        return game::PlayerPrefs::GetInt("location_state_" + std::string(game::toString(name)));
    }
    void use(const std::string& tool, const std::string& place, float shift = 0.5f) {
        play.dragTo(tool, at(place) - glm::vec2(0.0f, shift));
    }
    // A talk of lines between the sheriff's window and the speech cloud of that name, each closed
    // as the player closes it.
    void talk(const std::string& cloudName, int lines, bool sheriffFirst) {
        // Held by handle: the last line's close may end the location and take the cloud with it.
        plat::Handle<game::NarrativeCloud> cloud(&item<game::NarrativeCloud>(cloudName));
        bool sheriff = sheriffFirst;
        for (int i = 0; i < lines; ++i, sheriff = !sheriff) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            if (sheriff) {
                ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
                ASSERT_TRUE(play.closeSpeech());
                continue;
            }
            ASSERT_TRUE(play.runUntil([&] { return cloud && cloud->isOpened(); }, 3.0f));
            for (int tap = 0; tap < SpeechDriver::kMaxTaps && cloud && cloud->isOpened(); ++tap) {
                SpeechDriver(h).tapCloud(*cloud);
                h.runFor(SpeechDriver::kPauseBetweenTaps);
            }
            ASSERT_FALSE(cloud && cloud->isOpened());
        }
    }
    void endsOnTheMap(game::LocName name, bool closingLine = true) {
        if (closingLine) {
            ASSERT_TRUE(play.closeSpeech());
        }
        ASSERT_TRUE(play.runUntil([&] { return !loc && maps->gameObject().activeSelf(); }, 8.0f));
        EXPECT_TRUE(game::DataManager::IsLocationCompleted(name));
    }
};

} // namespace test
