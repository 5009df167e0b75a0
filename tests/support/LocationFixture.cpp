/*
 * Plays one location of the game the way a player would and checks what is stored and shown along
 * the way. A run starts by writing saved progress, then boots the main scene to the right map,
 * enters the location and hooks its callbacks; after that come the opening line, the finds, the
 * goal and the return to the map. The order matters, since progress has to be in the store before
 * the boot and the hub's pointers can be fetched only after it. The chosen location and visit, the
 * mask stored beforehand and the running location are shared by the steps. The later helpers turn
 * object names into gestures, waits and readings on the running location.
 */
#include "support/LocationFixture.h"

#include "app/GameBoot.h"
#include "app/GameInitialization.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "interaction/items/ItemDefSpin.h"
#include "interaction/items/ItemInter.h"
#include "locations/LocationCatalogue.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/Settings.h"
#include "platform/ui/Text.h"
#include "services/FirebaseControl.h"
#include "support/MainSceneBoot.h"
#include "support/SpeechDriver.h"
#include "ui/cutscene/CutSceneController.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIIconLastItem.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"
#include "ui/map/MapXmas.h"
#include "ui/menus/PackageCarouselView.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/CharacterNarrativeController.h"
#include "ui/narrative/NarrativeCloud.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace test {

namespace {

using game::DataManager;
using game::LocName;

// Seconds startPlay lets pass after the opening line before it looks at the screen.
constexpr float kStartScroll = 1.5f;

// This test and the two below read LocName as ranges with both ends included, so the order of the
// enum's values matters: a value inserted between two ends joins that group.
bool isPrequel(LocName name) {
    return name >= LocName::Preq_Library && name <= LocName::Preq_Bunker;
}

bool isCodeItemScene(LocName name) {
    return name >= LocName::CI_Backyard && name <= LocName::CI_Garage;
}

bool isNewYearScene(LocName name) {
    return name >= LocName::NY_Kitchen && name <= LocName::NY_Livingroom;
}

// The New Year chapter as a player reaches it: the remote switch on and its answer in, the story
// map opened from the chooser, and the map's New Year button clicked; returns once the New Year
// map takes clicks.
bool bootToTheNewYearMap(GameHarness& h) {
    plat::Engine& e = h.engine();
    // Set before the main scene boots, so whatever reads the switch on the way up already finds it
    // on.
    e.system<plat::Settings>().setOverride(game::FirebaseControl::REMOTE_DEFAULTS_SETTING,
                                           {{game::FirebaseControl::RC_XMAS_SHOW_FLAG, 1}});
    game::PackageMenu* packs = bootMainSceneToChooser(h);
    if (!packs || !h.fastForwardUntil([] { return game::FirebaseControl::IsXmasAvailable(); }, 10.0f)) {
        ADD_FAILURE() << "the New Year chapter is not switched on";
        return false;
    }
    ContentDriver driver(h);
    driver.click(chooserCell(*packs, 0)->gameObject());
    game::GameManager* gm = game::GameManager::shared();
    game::MapMenu* menu = gm ? gm->mapMenu.get() : nullptr;
    // The button is clicked only when the open map takes input and the button itself is visible.
    // gm may be used freely further down, because menu is non-null only if gm was.
    if (!menu || !h.fastForwardUntil(
                     [&] {
                         return menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled &&
                                menu->xmasButton && menu->xmasButton->activeInHierarchy();
                     },
                     20.0f)) {
        ADD_FAILURE() << "the map screen shows no New Year button";
        return false;
    }
    driver.click(*menu->xmasButton);
    return h.fastForwardUntil(
        [&] {
            game::MapXmas* xmas = gm->mapXmas.get();
            return xmas && xmas->gameObject().activeInHierarchy() && xmas->isInteractionEnabled;
        },
        20.0f);
}

// Gives null for a name without an entry; open and openNext stop the test on that, and allFoundOf
// turns it into an empty mask.
const game::LocationEntry* entryOf(LocName name) {
    for (const auto& entry : game::locationCatalogue()) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// The bound is exclusive: `name` itself stays uncompleted. To include a location, pass the value
// after it, as storeProgress does with Garage + 1.
void completeStoryBefore(LocName name) {
    for (int i = 0; i < static_cast<int>(name); ++i) {
        DataManager::SaveLocationCompleted(static_cast<LocName>(i), true);
    }
}

// The code-item scenes before `name` done, each with its code item stored (the hunt visits them
// in order).
void collectCodeItemsBefore(LocName name) {
    // A code item's index is its scene's distance from CI_Backyard. For the third scene the loop
    // stores items 0 and 1; for CI_Backyard itself it stores nothing.
    const int first = static_cast<int>(LocName::CI_Backyard);
    for (int i = first; i < static_cast<int>(name); ++i) {
        DataManager::SaveLocationCompleted(static_cast<LocName>(i), true);
        DataManager::SaveBunkerCodeItemCollected(i - first);
    }
}

// The mask of every findable of the location: its catalogue entry built once aside and let go.
int allFoundOf(plat::Engine& e, LocName name) {
    const game::LocationEntry* entry = entryOf(name);
    if (!entry) {
        return 0;
    }
    int count = 0;
    {
        plat::Engine::Batch batch(e);
        plat::GameObject& root = entry->build(e);
        count = static_cast<int>(root.getComponent<game::Location>()->findables.size());
        e.destroy(root);
    }
    // The batch ended with the block above, so the engine can now deal with the destroyed root,
    // and a step of zero seconds does it without moving the clock.
    e.step(0.0f);
    // One bit per findable: a count of 3 gives 8 - 1 = 7. From 31 on, the shift and subtraction
    // would overflow a 32-bit int, so all bits are set instead.
    return count >= 31 ? ~0 : (1 << count) - 1;
}

} // namespace

LocationFixture::LocationFixture() = default;

LocationFixture::LocationFixture(std::unique_ptr<plat::RenderBackend> renderer)
    : h(1234, std::move(renderer)) {}

// Writes the save a player would have on reaching this visit. It works from name_ and visit_, so
// both must be set first, and it has to run before the boot.
void LocationFixture::storeProgress() {
    const bool codeItem = isCodeItemScene(name_);
    const bool bunker = name_ == LocName::Bunker;
    if (isNewYearScene(name_)) {
        // The chapter opens once the garage is done; its locations are played in order.
        completeStoryBefore(static_cast<LocName>(static_cast<int>(LocName::Garage) + 1));
        for (int i = static_cast<int>(LocName::NY_Kitchen); i < static_cast<int>(name_); ++i) {
            DataManager::SaveLocationCompleted(static_cast<LocName>(i), true);
        }
        if (visit_ == Visit::replay) {
            // The map has been seen since this location was done: it opens nothing new, and after
            // the chapter's last location no part-completed dialog stands in the way again.
            game::PlayerPrefs::SetInt(game::Map::prevLastLocKey(game::MapType::MapXmas),
                                      static_cast<int>(name_) + 1);
        }
    } else {
        // A code-item scene is visited during the bunker's hunt, so the story is completed up to
        // the bunker and not up to the scene's own enum value. The bunker itself stays
        // uncompleted.
        completeStoryBefore(codeItem ? LocName::Bunker : name_);
    }
    // A second or replayed bunker visit passes through this block and the hunt's end below. A
    // first visit takes neither, and just the story before the bunker is stored.
    if (codeItem || (bunker && visit_ != Visit::first)) {
        // The bunker's first visit: every object found, the location not completed, the hunt on.
        DataManager::SaveLocationState(LocName::Bunker, allFoundOf(e, LocName::Bunker));
        DataManager::SaveCodeItemInProgressFlag(true);
    }
    if (codeItem) {
        collectCodeItemsBefore(name_);
    }
    if (bunker && visit_ != Visit::first) {
        // The last code item stored ends the hunt.
        collectCodeItemsBefore(static_cast<LocName>(static_cast<int>(LocName::CI_Garage) + 1));
    }
    if (visit_ == Visit::replay) {
        // The earlier call stopped short of this scene. Going one value further also stores the
        // scene's own code item, which a replay has already earned.
        if (codeItem) {
            collectCodeItemsBefore(static_cast<LocName>(static_cast<int>(name_) + 1));
        }
        DataManager::SaveLocationState(name_, allFoundOf(e, name_));
        DataManager::SaveLocationCompleted(name_, true);
    }
}

void LocationFixture::open(LocName name, Visit visit, const std::function<void()>& before) {
    // Kept first because storeProgress, storedMask and the later checks all work from these two
    // fields.
    name_ = name;
    visit_ = visit;
    ASSERT_TRUE(visit != Visit::second || name == LocName::Bunker) << "only the bunker has a second visit";
    const game::LocationEntry* entry = entryOf(name);
    ASSERT_NE(entry, nullptr) << game::toString(name) << " is not in the catalogue";
    layout_ = std::make_shared<game::LocationLayout>(game::LocationLayout::fromFile(entry->layout));
    game::ResourceManager::ResetSingleton(); // counts of an earlier test's engine
    storeProgress();
    // The caller's hook sits between the stored progress and the reading of the mask, so it can
    // alter the save and its changes still count as the state before play.
    if (before) {
        before();
    }
    // The baseline for findInTurn and endsOnTheMap: a first visit adds bits to it, a replay must
    // leave it as it is.
    maskBefore_ = storedMask();
    if (isNewYearScene(name)) {
        ASSERT_TRUE(bootToTheNewYearMap(h));
    } else {
        ASSERT_NE(bootMainSceneToPartMap(h, chooserPartOf(name)), nullptr);
    }
    takeTheRun();
    if (isPrequel(name)) {
        // The prequel's locations are on a map of their own, opened as the part chooser opens a
        // part's map, so a run ends back on it.
        maps->hide();
        h.step();
        gm->OpenMap(game::MapType::MapPartPrequel, true);
        ASSERT_TRUE(play.runUntil(
            [&] { return maps->currentOpenedMap && maps->currentOpenedMap->isInteractionEnabled; }, 15.0f));
    }
    // Runs with the map up and the run's pointers filled in, but before the location is entered.
    booted();
    enter(name);
}

// Stops at the map: no location is chosen, no progress written and no mask read, so the steps that
// need a running location can't follow directly.
void LocationFixture::openPartMap(int chooserCell) {
    game::ResourceManager::ResetSingleton(); // counts of an earlier test's engine
    ASSERT_NE(bootMainSceneToPartMap(h, chooserCell), nullptr) << "the map of chooser cell " << chooserCell;
    takeTheRun();
}

// Goes on in the same engine after an earlier location has ended on the map. Nothing is booted or
// stored here; the progress is what the play so far has left.
void LocationFixture::openNext(LocName name, Visit visit) {
    name_ = name;
    visit_ = visit;
    const game::LocationEntry* entry = entryOf(name);
    ASSERT_NE(entry, nullptr) << game::toString(name) << " is not in the catalogue";
    layout_ = std::make_shared<game::LocationLayout>(game::LocationLayout::fromFile(entry->layout));
    maskBefore_ = storedMask();
    clue_ = false;
    // Far earlier than any clock reading, so the wait for a find's effect before a touch doesn't
    // apply until something is found here.
    lastFindAt_ = -1.0e9;
    // The map is loaded again; once its new icon has opened (and its dialogs are shown) it takes
    // clicks.
    ASSERT_TRUE(play.runUntil(
        [&] { return maps->currentOpenedMap && maps->currentOpenedMap->isInteractionEnabled; }, 15.0f))
        << "the map never takes clicks again";
    enter(name);
}

// Shared by open and openNext, which have both checked that the name has an entry. The map must
// already be taking clicks.
void LocationFixture::enter(LocName name) {
    play.seeAs(seenAsIn(entryOf(name)->layout));
    ASSERT_TRUE(play.openLocationFromMap(name));
    location_ = gm->game()->location();
    ASSERT_TRUE(location_);
    ASSERT_EQ(location_->locName(), name);
    // The callbacks capture the fixture, so it has to outlive the location's use of them. They
    // feed the clue flag, the started flag and the time of the last find.
    location_->OnClueActivated.add([this](game::Location*) { clue_ = true; });
    location_->locStartedCallback.add([this] { started_ = true; });
    for (auto& f : location_->findables) {
        if (f) {
            f->foundCallback.add([this](game::Findable*, bool) { lastFindAt_ = e.time().time(); });
        }
    }
}

// The way in without map or chooser: the game boots as for a new player and brings up the first
// location by itself. The intro flag must be stored before bootGame.
void LocationFixture::bootANewPlayer(bool introSeen) {
    name_ = LocName::PoliceRoom;
    visit_ = Visit::first;
    game::ResourceManager::ResetSingleton();
    if (introSeen) {
        game::PlayerPrefs::SetInt(game::GameInitialization::IS_CUT_SCENE_SHOW, 1);
    }
    maskBefore_ = storedMask();
    play.seeAs(seenAsIn(entryOf(name_)->layout));
    layout_ = std::make_shared<game::LocationLayout>(game::LocationLayout::fromFile(entryOf(name_)->layout));
    game::bootGame(e);
    if (!introSeen) {
        // No test watches the boot: the consent window answered, then the intro's first words
        // typed, and its skip button.
        game::CutSceneController* intro = nullptr;
        ASSERT_TRUE(h.fastForwardUntil(
            [&] {
                // Tried on every pass, because the consent window can come up at any moment of the
                // boot and would stand before the intro.
                acceptConsentWindow(h);
                intro = e.findObjectOfType<game::CutSceneController>();
                return intro && intro->skipButton && intro->skipButton->gameObject().activeInHierarchy();
            },
            20.0f))
            << "no intro on a first start";
        h.runFor(1.0f);
        play.click(intro->skipButton->gameObject());
    }
    ASSERT_TRUE(play.runUntil(
        [&] {
            acceptConsentWindow(h);
            game::GameManager* hub = game::GameManager::shared();
            game::Location* l = hub && hub->game() ? hub->game()->location() : nullptr;
            // The location is taken only once its object is active; until then location_ stays
            // empty and the wait goes on.
            if (l && l->gameObject().activeSelf()) {
                location_ = l;
            }
            return static_cast<bool>(location_);
        },
        20.0f));
    takeTheRun();
    location_->OnClueActivated.add([this](game::Location*) { clue_ = true; });
}

// Fetches the hub and its main screens for the other steps. They exist only after a boot, so every
// way of starting a run calls this after booting.
void LocationFixture::takeTheRun() {
    gm = game::GameManager::shared();
    ASSERT_NE(gm, nullptr);
    maps = gm->mapMenu.get();
    bar = gm->uiGamePlay.get();
    speech = e.findObjectOfType<game::CharacterNarrativeController>(true);
    ASSERT_TRUE(maps && bar && speech);
}

void LocationFixture::startPlay(const std::vector<std::string>& scope) {
    // The opening line comes once the location's arrival is over (the dark of a portal).
    play.runUntil([this] { return started_ || speech->isOpened(); }, kLongestArrival);
    // A talk that ended on the other speaker has started the location already.
    if (!started_ || speech->isOpened()) {
        ASSERT_TRUE(play.closeSpeech()) << "no opening line";
    }
    h.runFor(kStartScroll);
    ScreenCheckOptions screen;
    // Carries over the view that enter chose for this location's layout, since the options built
    // here replace the checker's own.
    screen.seenAs = play.screen().seenAs;
    // Everything found on an earlier visit: the bar's last-item show runs at once, and then only
    // the location and the goal's card are left to touch.
    const int all = location_ ? (1 << location_->findables.size()) - 1 : 0;
    if (visit_ != Visit::replay && all != 0 && (storedMask() & all) == all) {
        h.runFor(kLastItemShow);
        screen.scope = {&location_->gameObject(), &bar->lastItem->gameObject()};
    }
    // Names given by the caller replace the default scope, including the narrowed one just set.
    if (!scope.empty()) {
        screen.scope.clear();
    }
    for (const std::string& name : scope) {
        const plat::GameObject* go = e.findObject(name);
        ASSERT_NE(go, nullptr) << "no active object named " << name;
        screen.scope.push_back(go);
    }
    if (h.recorder()) {
        EXPECT_SCREEN_OK(h, screen);
    }
    // The hook lets the rest of a find's effect play out before a touch. If the effect lasts 1
    // second and the find was 0.4 seconds ago, it runs 0.6 more.
    play.checkScreenBeforeEachTouch(screen, [this] {
        // A find's effect grows the object over its neighbours for a moment.
        const double since = e.time().time() - lastFindAt_;
        if (since < kFoundEffect) {
            h.runFor(static_cast<float>(kFoundEffect - since));
        }
    });
}

void LocationFixture::findInTurn(const FindSteps& steps) {
    // A failed ASSERT leaves only the function it stands in, so a failed open can still lead here
    // without a location.
    ASSERT_TRUE(location_);
    int mask = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string& findable = steps[i].first;
        SCOPED_TRACE("finding the " + findable);
        int bit = 0;
        for (std::size_t k = 0; k < location_->findables.size(); ++k) {
            if (game::Findable* f = location_->findables[k].get(); f && f->gameObject().name() == findable) {
                // The bit comes from the findable's place in the location, not from the order of
                // the steps: a first step that finds findables[3] adds 8.
                bit = 1 << k;
            }
        }
        ASSERT_NE(bit, 0) << findable << " is no findable of " << game::toString(name_);
        steps[i].second();
        mask |= bit;
        // Checked after every step, so a find that isn't stored, or one that stores a neighbour's
        // bit too, fails at its own step.
        EXPECT_EQ(storedMask(), visit_ == Visit::replay ? maskBefore_ : (maskBefore_ | mask));
        // There is no pause after the last find; what follows it is left to the goal's own waits.
        if (i + 1 < steps.size()) {
            h.runFor(kFoundEffect);
        }
    }
}

void LocationFixture::endsOnTheMap(bool completed) {
    // Nothing here clears location_; it turns empty when the location is destroyed, which is how
    // the end is noticed.
    ASSERT_TRUE(play.runUntil([&] { return !location_ && maps->gameObject().activeSelf(); }, 10.0f))
        << "the location did not end on the map";
    // The check's scope can point at objects of the location that has just gone, so checking stops
    // before anything else is touched.
    play.stopCheckingScreen();
    EXPECT_EQ(DataManager::IsLocationCompleted(name_), completed);
    if (visit_ == Visit::replay) {
        EXPECT_EQ(storedMask(), maskBefore_);
    }
}

// The whole walkthrough in its required order. `completed` is what the store should say at the
// end; it is false for a visit that leaves the location open, such as the bunker's first.
void LocationFixture::playThrough(LocName name, Visit visit, const FindSteps& finds,
                                  const std::function<void()>& goal, bool completed) {
    open(name, visit);
    startPlay();
    findInTurn(finds);
    goal();
    endsOnTheMap(completed);
    // Built from the number of steps, so `finds` has to list every findable for the check to cover
    // them all: seven finds give 127. Higher stored bits are ignored.
    const int all = (1 << finds.size()) - 1;
    EXPECT_EQ(storedMask() & all, all) << "every findable stored as found";
}

// `lines` counts both speakers, who strictly alternate: 3 lines with the sheriff first means
// sheriff, cloud, sheriff. The cloud is looked up at once, so it must exist even when the sheriff
// begins.
void LocationFixture::talk(const std::string& cloudName, int lines, bool sheriffFirst) {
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
        // A line may need several taps, and any of them may destroy the cloud, so the handle is
        // tested again each time. The cap keeps a stuck cloud from looping forever.
        for (int tap = 0; tap < SpeechDriver::kMaxTaps && cloud && cloud->isOpened(); ++tap) {
            SpeechDriver(h).tapCloud(*cloud);
            h.runFor(SpeechDriver::kPauseBetweenTaps);
        }
        ASSERT_FALSE(cloud && cloud->isOpened());
    }
}

// Changes the running checker's options in place. An empty list brings back the unscoped check; a
// named object must be active already, or the test stops.
void LocationFixture::scopeScreenTo(const std::vector<std::string>& objects) {
    ScreenCheckOptions& screen = play.screen();
    screen.scope.clear();
    for (const std::string& name : objects) {
        const plat::GameObject* go = e.findObject(name);
        ASSERT_NE(go, nullptr) << "no active object named " << name;
        screen.scope.push_back(go);
    }
}

void LocationFixture::scopeScreenToTheGoal() {
    ASSERT_TRUE(location_);
    play.screen().scope = {&location_->gameObject(), &bar->lastItem->gameObject()};
    // The goal is named: once the bar's show is over, its card's caption reads in the bar.
    const plat::Text* caption = bar->lastItem->findClueText.get();
    ASSERT_NE(caption, nullptr);
    // Both conditions are needed: the caption may be active while the papers' animation still
    // plays in the bar.
    ASSERT_TRUE(play.runUntil(
        [&] { return caption->isActiveAndEnabled() && !bar->papersSkAnim->gameObject().activeSelf(); },
        kLastItemShow))
        << "the goal's caption never shows";
    EXPECT_FALSE(caption->text().empty());
    // The touch test goes to the caption's parent, and an empty string from it means no problem
    // was found.
    const plat::Transform* plate = caption->transform().parent();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(touchProblem(h, plate->gameObject()), "") << "the goal's caption";
}

void LocationFixture::waitUntilShown(const std::string& object, float maxSeconds) {
    ASSERT_TRUE(play.runUntil([&] { return play.shown(object); }, maxSeconds)) << object << " never shows";
}

// For a talk whose order or length isn't fixed: it closes whichever speaker is open, counts the
// lines per side and leaves the comparison to the caller.
LocationFixture::TalkLines LocationFixture::talkToTheEnd(const std::string& cloud, float maxSeconds) {
    TalkLines lines;
    const bool ended = play.runUntil(
        [&] {
            // Tested first, since closing the previous line may have ended the location and taken
            // the cloud along.
            if (!location_) {
                return true;
            }
            if (speech->isOpened()) {
                ++lines.sheriff;
                EXPECT_TRUE(play.closeSpeech());
            } else if (play.shown(cloud)) {
                ++lines.other;
                EXPECT_TRUE(play.closeCloud(cloud));
            }
            return false;
        },
        maxSeconds);
    EXPECT_TRUE(ended) << "the talk did not end the location";
    return lines;
}

const plat::GameObject& LocationFixture::runningRoot() const {
    if (!location_) {
        // Throws because a reference must be returned; the ASSERT macros work only in functions
        // returning void.
        throw std::runtime_error("no location runs");
    }
    return location_->gameObject();
}

std::string LocationFixture::clipOf(const std::string& object) const {
    return item<plat::SkeletonAnimation>(object).currentAnimationName();
}

bool LocationFixture::touchable(const std::string& object) const {
    // An item's own collider, or a plain click target's.
    const plat::GameObject& go = nodeNamed(runningRoot(), object).gameObject();
    const auto* inter = go.getComponent<game::ItemInter>();
    const plat::Collider2D* c = inter ? inter->attachedCollider() : go.getComponent<plat::Collider2D>();
    // Tells whether the object's own collider is live. Something else lying over it isn't
    // considered.
    return c && c->enabled() && c->gameObject().activeInHierarchy();
}

glm::vec2 LocationFixture::at(const std::string& object) const {
    return worldPosOf(runningRoot(), object);
}

plat::GameObject& LocationFixture::object(const std::string& name) const {
    return nodeNamed(runningRoot(), name).gameObject();
}

bool LocationFixture::shown(const std::string& object) const {
    return nodeNamed(runningRoot(), object).gameObject().activeInHierarchy();
}

// Counts over everything the audio system has logged, so a test interested in one moment should
// compare the count before and after it.
int LocationFixture::timesPlayed(const std::string& clip) const {
    const auto& all = e.system<plat::AudioSystem>().played();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.clip == clip; }));
}

// A positive shift drops the tool at a lower y than the place: for a place at (2, 3) and a shift
// of 0.5 the drag ends at (2, 2.5).
void LocationFixture::use(const std::string& tool, const std::string& place, float shift) {
    play.dragTo(tool, at(place) - glm::vec2(0.0f, shift));
}

void LocationFixture::dial(const std::string& prefix, const std::string& code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::string name = prefix + std::to_string(i);
        // For the code "407" the button ending in 0 is tapped until its digit reads 4, then the
        // next until 0, then 7. Ten taps at most go round all digits. A button that is hidden ends
        // its loop, and a digit never reached isn't reported here, so callers check the result.
        for (int n = 0; n < 10 && play.shown(name) && play.textOf(name + "Digit") != code.substr(i, 1); ++n) {
            play.tap(name);
        }
    }
}

void LocationFixture::spinRound(const std::string& object, float degrees, float radius) {
    const glm::vec2 centre = at(object);
    // Cuts the arc into steps of at most 6 degrees: 360 gives 60 steps and 61 points, 20 gives 4
    // steps of 5. The angle must not be zero, because the step count is a divisor below.
    const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 6.0f));
    std::vector<glm::vec2> path;
    for (int i = 0; i <= steps; ++i) {
        // Starts straight above the centre; positive degrees run counter-clockwise and negative
        // ones clockwise.
        const float a = glm::radians(90.0f + degrees * static_cast<float>(i) / static_cast<float>(steps));
        path.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    play.pointer().dragPath(path, 1);
    h.step();
}

float LocationFixture::lapsArc(const std::string& object, float radius) {
    auto& spin = item<game::ItemDefSpin>(object);
    const float z = gm->mainCamera->transform().position().z - spin.transform().position().z;
    // How much the item's own measure turns for one degree of the pointer's circle. The depth
    // between camera and item is part of both vectors, so the measured angle shrinks as that depth
    // grows against the radius.
    const float perDegree = game::ItemDefSpin::signedAngle(
        {radius, 0.0f, z}, {radius * std::cos(glm::radians(1.0f)), radius * std::sin(glm::radians(1.0f)), z},
        {0.0f, 0.0f, 1.0f});
    // Two laps at speed 1 with no depth need 720 degrees, plus 40 to spare. With the depth equal
    // to the radius, a degree measures about 0.71, and the arc grows to roughly 1058.
    return spin.RotateLapAmount * 360.0f / (spin.SpeenSpeed * perDegree) + 40.0f;
}

// The reference holds until the next open replaces the layout.
const game::LocationLayout& LocationFixture::layout() const {
    if (!layout_) {
        throw std::runtime_error("no location opened");
    }
    return *layout_;
}

int LocationFixture::allFoundMaskOf(LocName location) {
    return allFoundOf(e, location);
}

// Reads the state of the location in name_, so after openNext it speaks of the new location.
int LocationFixture::storedMask() const {
    return DataManager::GetLocationState(name_);
}

} // namespace test
