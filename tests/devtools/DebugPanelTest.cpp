/*
 * Checks the developer panel behind the chooser's star and the lists on the map screen that pick a
 * map and a location. Taps on the star switch a static debug flag; while it is on, the map screen
 * shows the lists, and whatever they hold replaces the location of the tapped icon. The choice is
 * kept in static fields and also saved in the player preferences, so the tests cover both the live
 * values and their return in a new list component.
 */
#include "core/run/DebugDataContainer.h"
#include "devtools/DebugController.h"
#include "devtools/LocationsListsDebug.h"
#include "interaction/codeitems/GameCodeItem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "support/ScreenChecks.h"
#include "ui/map/MapScreenFixture.h"

#include <string>
#include <vector>

namespace {

using game::DebugDataContainer;
using game::LocName;
using game::MapType;
using game::PlayerPrefs;

class DebugPanelTest : public test::MapScreenFixture {
protected:
    // Both point into the chooser's hierarchy, which owns the objects; they are looked up anew for
    // each test.
    plat::GameObject* badge = nullptr;
    plat::GameObject* panel = nullptr;

    void SetUp() override {
        // The base fixture has to run first, since it provides the chooser and the harness used
        // below.
        MapScreenFixture::SetUp();
        packs->gameObject().setActive(true);
        h.step();
        badge = findIn(packs->gameObject(), "ConsoleStar"); // the chooser's one star
        panel = findIn(packs->gameObject(), "DebugPanel");
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        // These fields are static and outlive the fixture, so without the reset a choice made in
        // one test would steer the next.
        DebugDataContainer::IsDebugEnabled = false;
        DebugDataContainer::ShowCollider = false;
        DebugDataContainer::ShowPlacingArea = false;
        DebugDataContainer::currentMapType = MapType::MapDefault;
        DebugDataContainer::currentLocation = LocName::PoliceRoom;
    }
    void tapBadge(int times) {
        for (int i = 0; i < times; ++i) {
            tapObject(*badge);
        }
    }
    // Gives null when the menu has no debug canvas or the canvas has no lists; callers check
    // before use.
    game::LocationsListsDebug* lists() {
        plat::GameObject* c = menu->debugCanvas.get();
        return c ? c->getComponent<game::LocationsListsDebug>() : nullptr;
    }
    // Opens the map screen (which shows the lists while debugging is on).
    void openMapWithLists() {
        // Debugging must already be on, by seven taps on the star, or the canvas stays inactive
        // and the check below fails.
        packs->gameObject().setActive(false);
        open(MapType::MapDefault);
        ASSERT_TRUE(menu->debugCanvas->activeSelf());
        h.step();
    }
};

// One star on the chooser, and it is the one the developer tools listen to.
TEST_F(DebugPanelTest, TheChooserShowsOneStar) {
    int stars = 0;
    for (plat::Transform* t : packs->transform().descendants()) {
        auto* image = t->gameObject().getComponent<plat::Image>();
        // Descendants that are inactive do not count; the condition adds 0 or 1.
        stars += image && t->gameObject().activeInHierarchy() && image->picture() == "\u2B50";
    }
    EXPECT_EQ(stars, 1);
    EXPECT_NE(badge->getComponent<game::DebugController>(), nullptr);
}

// The taps are counted on through closing: the 7th opens, the 8th closes, and six more reach 14,
// which opens again. A count that restarted at the close would need seven.
TEST_F(DebugPanelTest, TheSeventhTapOpensThePanelAndTheNextClosesIt) {
    tapBadge(6);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(DebugDataContainer::IsDebugEnabled);
    tapBadge(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(DebugDataContainer::IsDebugEnabled);
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{panel}, true, true, {}});
    tapObject(*findIn(*panel, "ShowColliderToggle"));
    EXPECT_TRUE(DebugDataContainer::ShowCollider);
    // Each toggle changes its own flag only.
    EXPECT_FALSE(DebugDataContainer::ShowPlacingArea);
    tapBadge(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(DebugDataContainer::IsDebugEnabled);
    tapBadge(6);
    EXPECT_TRUE(DebugDataContainer::IsDebugEnabled); // 14
}

TEST_F(DebugPanelTest, ChoosingAMapFillsItsLocationsAndAnyIconOpensTheChoiceAsThatMap) {
    tapBadge(7);
    openMapWithLists();
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{menu->debugCanvas.get()}, true, true, {}});
    auto* l = lists();
    ASSERT_NE(l, nullptr);
    // Choosing a map refills the second dropdown, so the map has to be set before the location
    // index means anything.
    l->mapsDropdown->setValue(1); // MapCodeItem
    EXPECT_EQ(
        l->locationsDropdown->options(),
        (std::vector<std::string>{"CI_Backyard", "CI_School", "CI_Forest", "CI_Festival", "CI_Garage"}));
    l->locationsDropdown->setValue(2);
    EXPECT_EQ(DebugDataContainer::currentMapType, MapType::MapCodeItem);
    EXPECT_EQ(DebugDataContainer::currentLocation, LocName::CI_Forest);
    // The map index is saved under one key, the location index under a key that ends in the map's
    // name, so each map remembers its own location.
    EXPECT_EQ(PlayerPrefs::GetInt(DebugDataContainer::PREV_MAP_KEY), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("prev_loc_selectedMapCodeItem"), 2);

    registerTinyLocation(LocName::CI_Forest);
    registerTinyLocation(LocName::PoliceRoom); // the icon's own asset is what the size check asks for
    goOnline();
    tapIcon(LocName::PoliceRoom);
    ASSERT_TRUE(h.runUntil([&] { return e.findObjectOfType<test::TinyLocation>(true) != nullptr; }, 600));
    // The PoliceRoom icon was tapped, yet the chosen location opens.
    EXPECT_EQ(e.findObjectOfType<test::TinyLocation>(true)->gameObject().name(), "CI_Forest");
    ASSERT_TRUE(h.runUntil([&] { return gm->game() != nullptr; }, 600));
    // The game follows the chosen map too: the screen was opened as MapDefault, but the code item
    // game is the one that starts.
    EXPECT_EQ(gm->game(), gm->gameCodeItem.get());
}

TEST_F(DebugPanelTest, WithThePanelClosedTheChoiceHasNoEffect) {
    // The choice is written straight into the static fields while the debug flag stays off, so
    // only the flag can explain why the icon's own location opens.
    DebugDataContainer::currentMapType = MapType::MapCodeItem;
    DebugDataContainer::currentLocation = LocName::CI_Forest;
    open(MapType::MapDefault);
    EXPECT_FALSE(menu->debugCanvas->activeSelf());
    registerTinyLocation(LocName::PoliceRoom);
    goOnline();
    tapIcon(LocName::PoliceRoom);
    ASSERT_TRUE(h.runUntil([&] { return e.findObjectOfType<test::TinyLocation>(true) != nullptr; }, 600));
    EXPECT_EQ(e.findObjectOfType<test::TinyLocation>(true)->gameObject().name(), "PoliceRoom");
}

TEST_F(DebugPanelTest, SavedChoicesComeBackAndOutOfRangeOnesFallBackToTheFirstEntry) {
    struct Case {
        int savedMap;
        int savedLocation;
        MapType map;
        LocName location;
    };
    // A valid pair such as 3 and 4 comes back as it was saved. Map indices 9 and -2 lie outside
    // the list and fall back to entry 0, MapDefault. In the last case the map is valid but
    // location 17 is not, so the map stays MapXmas and its first location is taken.
    for (const Case& c : {Case{3, 4, MapType::MapPartPrequel, LocName::Preq_Bunker},
                          Case{9, 0, MapType::MapDefault, LocName::PoliceRoom},
                          Case{-2, 0, MapType::MapDefault, LocName::PoliceRoom},
                          Case{4, 17, MapType::MapXmas, LocName::NY_Kitchen}}) {
        SCOPED_TRACE(c.savedMap);
        PlayerPrefs::SetInt(DebugDataContainer::PREV_MAP_KEY, c.savedMap);
        // Only a map index within this range has a matching name to build the location key from;
        // the two bad ones save no location.
        if (c.savedMap >= 0 && c.savedMap <= 4) {
            PlayerPrefs::SetInt("prev_loc_selected" + std::string(game::toString(c.map)), c.savedLocation);
        }
        auto& go = e.createObject("Lists", canvas);
        // A new component for each case, because the saved values are read as it starts up, within
        // the frame stepped next.
        auto& l = go.addComponent<game::LocationsListsDebug>();
        h.step();
        EXPECT_EQ(DebugDataContainer::currentMapType, c.map);
        EXPECT_EQ(DebugDataContainer::currentLocation, c.location);
        // Removed before the next case, so two list components never write the static choice side
        // by side.
        e.destroy(go);
        (void)l;
        h.step();
    }
}

TEST_F(DebugPanelTest, MapsWithoutLocationsCanBeChosen) {
    tapBadge(7);
    openMapWithLists();
    auto* l = lists();
    ASSERT_NE(l, nullptr);
    // Entry 4 of the default map is School. Starting from something other than the first entry
    // lets the loop tell a location that was kept from one that was reset.
    l->mapsDropdown->setValue(0);
    l->locationsDropdown->setValue(4);
    for (int i : {5, 6}) {
        l->mapsDropdown->setValue(i);
        EXPECT_TRUE(l->locationsDropdown->options().empty());
        EXPECT_EQ(DebugDataContainer::currentLocation, LocName::School) << i; // unchanged
    }
    // The map still changes although it offers no location.
    EXPECT_EQ(DebugDataContainer::currentMapType, MapType::ComingSoon);
}

} // namespace
