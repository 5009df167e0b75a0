/*
 * Runs one catalogue location straight from its asset key, with no click on a map icon.
 * startLocation has to come first: it sets the location that the lookups by object name search and
 * the key that found() reads the stored mask under. Gestures then go through the driver, on the
 * main scene that the base fixture has booted.
 */
#pragma once

#include "core/progress/PlayerPrefs.h"
#include "interaction/items/ItemInter.h"
#include "locations/LocationCatalogue.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "support/ScreenChecks.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

// A catalogue location loaded from the asset store by its key and started as a map starts it,
// up to its opening line (shown, not closed).
template <class Loc>
class LocationPlayFixture : public LocationRunFixture {
protected:
    ContentDriver play{h};
    Loc* loc = nullptr;

    void startLocation(const std::string& key, const std::filesystem::path& layout) {
        key_ = key;
        play.seeAs(seenAsIn(layout));
        game::registerLocationCatalogue(e);
        bool loaded = false;
        auto load = assets->template LoadPrefab<Loc>(key, [this, &loaded](Loc* l, std::exception_ptr) {
            loc = l;
            loaded = true;
        });
        // The callback ends the wait even when it brings no location, so the null check below
        // tells such a load from a timeout.
        ASSERT_TRUE(h.runUntil([&] { return loaded; }, 120));
        ASSERT_NE(loc, nullptr);
        gm->StartGame(game::MapType::MapDefault, loc);
        h.runFor(0.12f);
    }

    template <class T>
    T& item(const std::string& name) {
        // The first component whose object has the name wins; a missing one throws, so callers can
        // use the reference unchecked.
        for (T* c : loc->gameObject().template getComponentsInChildren<T>(true)) {
            if (c->gameObject().name() == name) {
                return *c;
            }
        }
        throw std::runtime_error("no " + name);
    }
    std::string clipOf(const std::string& name) {
        return item<plat::SkeletonAnimation>(name).currentAnimationName();
    }
    bool touchable(const std::string& name) {
        auto* c = item<game::ItemInter>(name).attachedCollider();
        return c && c->enabled() && c->gameObject().activeInHierarchy();
    }
    // The stored found mask.
    int found() const { return game::PlayerPrefs::GetInt("location_state_" + key_); }

private:
    std::string key_;
};

} // namespace test
