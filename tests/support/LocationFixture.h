#pragma once

#include "core/hub/GameManager.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "data/LocName.h"
#include "interaction/layout/LocationLayout.h"
#include "platform/scene/Handle.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/SceneLookup.h"
#include "support/ScreenChecks.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/map/MapMenu.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class RenderBackend;
}

namespace test {

// The visit of a location a test plays. Each stores the progress a player has by then:
enum class Visit {
    // the locations before it done: the story in order, or for a code-item scene the story up to
    // the bunker, the bunker's first visit, the hunt under way and the code-item scenes before it;
    first,
    // the bunker only: its first visit over, the five code items collected;
    second,
    // its own visit over too: it is stored as completed.
    replay,
};

// One find of a walkthrough: the findable's name and the gestures that find it.
using FindSteps = std::vector<std::pair<std::string, std::function<void()>>>;

// A location of the catalogue as a player reaches it, on the game as it boots: every test of a
// location opens it through this fixture, so every one starts where the player does.
//
//   class BackyardTest : public test::LocationFixture {};
//
//   TEST_F(BackyardTest, Walkthrough) {
//       open(game::LocName::Backyard);     // the progress before it, the boot, a click on its icon
//       startPlay();                       // the opening line closed, the screen checked
//       findInTurn({{"Egg", [&] { play.tap("WheatBag"); waitUntilShown("Egg"); play.tap("Egg"); }},
//                   ...});                 // the stored mask checked after each find
//       play.tap("BoyInWindow");           // the goal's chain, by gestures
//       ASSERT_TRUE(play.closeSpeech());   // the closing line
//       endsOnTheMap();                    // stored as completed, the map shown again
//   }
//   TEST_F(BackyardTest, Replay) { open(game::LocName::Backyard, test::Visit::replay); ... }
//
// playThrough() does the whole of such a visit in one call:
//   playThrough(game::LocName::Backyard, test::Visit::replay, everything(), [&] { touchTheBoy(); });
//
// A walkthrough plays only through `play` (the ContentDriver: gestures on what is drawn, and what
// the player sees of an object) and the fixture's own steps; from startPlay on, the screen passes
// its checks before every touch. An edge-case test may reach into the running location through
// location<T>().
class LocationFixture : public ::testing::Test {
protected:
    LocationFixture();
    // With another renderer (a real window under SDL's offscreen driver).
    explicit LocationFixture(std::unique_ptr<plat::RenderBackend> renderer);

    GameHarness h;
    plat::Engine& e = h.engine();
    ContentDriver play{h};
    game::GameManager* gm = nullptr;
    game::MapMenu* maps = nullptr;
    game::UIGamePlay* bar = nullptr;
    game::CharacterNarrativeController* speech = nullptr;

    // Seconds from the last find to the goal's activation: the bar's last-item show.
    static constexpr float kLastItemShow = 1.0f + 0.06f + 0.65f + 1.6f + 0.1f;
    // Seconds of a find's effect.
    static constexpr float kFoundEffect = 2.5f;
    // Seconds a location's arrival may hold its opening line back.
    static constexpr float kLongestArrival = 8.0f;

    // Stores the progress of the visit, boots the game to its map as the player opens it from the
    // part chooser, and clicks the location's icon there; returns once the location is shown, its
    // opening line open. `before` adds to the stored progress (a test's own stored state).
    void open(game::LocName name, Visit visit = Visit::first, const std::function<void()>& before = {});
    // Goes on in the same game, from the map shown after the last location: clicks the next
    // location's icon, with what is stored by now; returns once it is shown, its opening line open.
    // The bunker's icon, with the code items collected, opens its second visit.
    void openNext(game::LocName name, Visit visit = Visit::first);
    // With only what the test has stored: boots the game to the part chooser and opens the map of
    // that chooser cell (0 part 1 ... 2 the third part) as the player does; returns once the map
    // takes clicks. The locations are then opened with openNext.
    void openPartMap(int chooserCell);
    // Runs once the game has booted to its map, before the location's icon is clicked: a test's own
    // build of the location registers here over the catalogue's.
    virtual void booted() {}
    // A new player who has seen the intro: the game boots straight into the police room, where
    // the tutorial runs. Returns once the location is shown.
    void openAsNewPlayer() { bootANewPlayer(true); }
    // The same on a first start, from a data folder as fresh as the install leaves it: on the way
    // the consent window is accepted and the intro skipped, by touch.
    void openOnAFirstStart() { bootANewPlayer(false); }
    // Waits for the opening line (an arrival may hold it back), closes it, waits out the bar's
    // start scroll and checks the screen; from here on the screen is checked before every touch.
    // The checks look only below `scope` when the play starts on something that covers the
    // location (the bunker's key panel).
    void startPlay(const std::vector<std::string>& scope = {});
    // Plays the finds in their order: after each, the stored mask holds exactly what was stored
    // before and the finds so far (on a replay, what was stored stays as it was); before the next
    // one, the find's effect is over.
    void findInTurn(const FindSteps& steps);
    // Plays until the location has gone and the map shows again; the location then is stored as
    // completed (or, for a visit that ends without its clue, not).
    void endsOnTheMap(bool completed = true);
    // A whole visit, as the walkthrough and the replay of each location play it: open, startPlay,
    // the finds in turn, the goal's chain (its gestures up to the closing line closed), and the
    // end on the map, where every findable is stored as found.
    void playThrough(game::LocName name, Visit visit, const FindSteps& finds,
                     const std::function<void()>& goal, bool completed = true);

    // A talk of lines between the sheriff's window and the speech cloud of that name, taking turns,
    // each closed as the player closes it; the last close may end the location.
    void talk(const std::string& cloud, int lines, bool sheriffFirst);

    // The screen checks before each touch look only at what lies below these objects (an open
    // puzzle's board that covers the location), or at everything again when none are named.
    void scopeScreenTo(const std::vector<std::string>& objects);
    // The objects the screen checks look at once every find is made: the location and the goal's
    // card in the bar (the other cards have flown out of their slots).
    void scopeScreenToTheGoal();
    // Steps until the object is shown; fails the test when it never is.
    void waitUntilShown(const std::string& object, float maxSeconds = 5.0f);
    // A talk between the sheriff's speech window and a character's speech cloud, each line closed
    // as it comes until the location has ended; how many lines each of them said.
    struct TalkLines {
        int sheriff = 0;
        int other = 0;
    };
    TalkLines talkToTheEnd(const std::string& cloud, float maxSeconds = 30.0f);

    game::LocName name() const { return name_; }
    // The location's layout: its scene data (a puzzle's answer, the colours that give it away).
    const game::LocationLayout& layout() const;
    Visit visit() const { return visit_; }
    // The stored found mask of the location.
    int storedMask() const;
    // The mask of every findable of a location of the catalogue (0 for one without findables).
    int allFoundMaskOf(game::LocName location);
    // Whether the goal was activated (every findable found) in this run.
    bool clueActivated() const { return clue_; }
    // The running location, as its class; null when none runs or it is of another class.
    template <class Loc>
    Loc* location() const {
        return dynamic_cast<Loc*>(location_.get());
    }
    bool locationRuns() const { return static_cast<bool>(location_); }
    // Edge-case tests: the component T of the location's object of that name (active or not), the
    // clip its skeleton plays, and whether an item takes touches (its collider on, its object shown).
    template <class T>
    T& item(const std::string& object) const {
        return componentNamed<T>(runningRoot(), object);
    }
    std::string clipOf(const std::string& object) const;
    bool touchable(const std::string& object) const;
    // The location's object of that name, active or not.
    plat::GameObject& object(const std::string& name) const;
    // The object's world position and whether it is shown, active or not.
    glm::vec2 at(const std::string& object) const;
    bool shown(const std::string& object) const;
    // How many times a clip was played since the game booted.
    int timesPlayed(const std::string& clip) const;
    // A tool dragged onto its place: the item rides `shift` above the finger.
    void use(const std::string& tool, const std::string& place, float shift = 0.5f);
    // Dials the code on the digit buttons named prefix0, prefix1, ... as their digits (the texts
    // named after the button and "Digit") show it; a lock may take its buttons away as its last
    // digit comes up.
    void dial(const std::string& prefix, const std::string& code);
    // A finger going round the item at `radius` from its middle, starting above it: positive
    // degrees counter-clockwise.
    void spinRound(const std::string& object, float degrees, float radius);
    // The arc a finger at `radius` goes to turn the spin item its laps, and a little more: the
    // item measures the finger's turn as seen from the camera, a fraction of the turn on screen.
    float lapsArc(const std::string& object, float radius);

private:
    const plat::GameObject& runningRoot() const;
    void storeProgress();
    void takeTheRun();
    // Clicks the location's icon on the open map and takes its run.
    void enter(game::LocName name);
    void bootANewPlayer(bool introSeen);

    game::LocName name_ = game::LocName::PoliceRoom;
    Visit visit_ = Visit::first;
    plat::Handle<game::Location> location_;
    std::shared_ptr<const game::LocationLayout> layout_;
    int maskBefore_ = 0;
    bool clue_ = false;
    bool started_ = false; // the location's start, after its opening line
    double lastFindAt_ = -1.0e9;
};

} // namespace test
