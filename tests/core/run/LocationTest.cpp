/*
 * Tests a location by itself, without a whole run around it: how Init binds its items, how its
 * start and end points handle speech and music, and how conversations move from line to line. Most
 * tests build a location with no findables, call Init with the main run and null for the first two
 * arguments, then act on it directly. The speech window comes from the fixture, and closing it is
 * what lets an ending or a conversation go on.
 */
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSystem.h"
#include "support/LocationRunFixture.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

class LocationTest : public test::LocationRunFixture {};

// Writes its initialisation into a shared list.
class InitProbe : public game::ItemInter {
public:
    // Owned by the test and shared by its probes. It must be set before Init, because Initialize
    // uses it without a null check.
    std::vector<std::string>* order = nullptr;
    int inits = 0;
    void Initialize(game::Location* loc) override {
        // The base call binds the item to its location, which the test reads back through
        // location(). An override that left it out would not be bound.
        ItemInter::Initialize(loc);
        ++inits;
        order->push_back(gameObject().name());
    }
};

TEST_F(LocationTest, InitialisesEveryItemOnceParentsFirstAndFlattensZScale) {
    auto b = buildLocation(0);
    std::vector<std::string> order;
    auto& root = b.location->gameObject();
    auto& a = e.createObject("a", &root);
    auto& a1 = e.createObject("a1", &a);
    auto& a11 = e.createObject("a11", &a1);
    auto& c = e.createObject("c", &root);
    c.setActive(false); // inactive items are bound too
    std::vector<InitProbe*> probes;
    for (auto* go : {&a, &a1, &a11, &c}) {
        auto& p = go->addComponent<InitProbe>();
        p.order = &order;
        probes.push_back(&p);
    }
    // Only z is expected to change: (2, 3, 5) becomes (2, 3, 1), so x and y must survive the
    // flattening.
    a1.transform().setLocalScale({2, 3, 5});
    a.transform().setLocalScale({1, 1, 1});
    int initialized = 0;
    probes[2]->onInitialized.add([&] { ++initialized; });
    b.location->Init(nullptr, nullptr, gm->gameMain.get());
    // The order is depth first: a whole branch is done before its sibling c. Going level by level
    // would give a, c, a1, a11, which also puts parents first but fails here.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a1", "a11", "c"}));
    for (auto* p : probes) {
        EXPECT_EQ(p->inits, 1);
        EXPECT_EQ(p->location(), b.location);
    }
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(a1.transform().localScale(), glm::vec3(2, 3, 1));
    EXPECT_TRUE(plat::Log::contains("RES__ LOC_INIT"));
}

TEST_F(LocationTest, ClueFoundIsSentWhenTheClosingLineShowsAndEndAfterTheMusicStopped) {
    auto b = buildLocation(0);
    auto& audio = e.system<plat::AudioSystem>();
    audio.setClipDuration("theme", 30.0f);
    game::SoundLocation music;
    music.clip = audio.clip("theme");
    b.location->bgMusic = music;
    b.location->Init(nullptr, nullptr, gm->gameMain.get());
    b.location->locStartPoint();
    EXPECT_TRUE(game::SoundManager::shared().bgMusicAudioSource()->isPlaying());
    speech->closeCurrent();
    bool musicWasStopped = false;
    int ended = 0;
    // The music is sampled inside the callback, since a check made after closeCurrent returns
    // could not tell whether it stopped before or after the end was announced.
    b.location->locEndedCallback.add([&](game::Location*, bool clue) {
        ++ended;
        EXPECT_TRUE(clue);
        musicWasStopped = !game::SoundManager::shared().bgMusicAudioSource()->isPlaying();
    });
    b.goal->finish(true);
    EXPECT_TRUE(plat::Log::contains("ANALYTICS clue_found item_name=Backyard_Goal"));
    EXPECT_EQ(ended, 0); // not before the player closes the line
    speech->closeCurrent();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(musicWasStopped);
}

// MakeConversation has to be awaited inside a routine, and a routine needs a component to run on,
// which this class provides.
class Talker : public plat::Component {
public:
    // The texts live in the routine's own frame and so last through the whole conversation. The
    // finished flag belongs to the caller and must outlive the routine.
    plat::Routine talk(game::Location* loc, game::NarrativeCloud* cloud, int lines, bool* finished) {
        std::vector<plat::LocalizedString> texts;
        for (int i = 0; i < lines; ++i) {
            texts.push_back({"T", "line" + std::to_string(i)});
        }
        co_await loc->MakeConversation(
            cloud, true, [finished] { *finished = true; }, texts);
    }
};

TEST_F(LocationTest, ConversationAlternatesAndWaitsForEachClose) {
    auto b = buildLocation(0);
    auto& cloud = e.createObject("cloud").addComponent<game::NarrativeCloud>();
    auto& talker = e.createObject("talker").addComponent<Talker>();
    bool finished = false;
    talker.startRoutine(talker.talk(b.location, &cloud, 3, &finished));
    // The first line opens within startRoutine, with no step needed. Each later line needs a close
    // and then a step, because the routine notices the close when it is next resumed.
    EXPECT_TRUE(speech->isOpened());
    EXPECT_FALSE(cloud.isOpened());
    speech->closeCurrent();
    h.step();
    EXPECT_TRUE(cloud.isOpened());
    EXPECT_FALSE(speech->isOpened());
    cloud.closeCurrent();
    h.step();
    // Three lines go speech window, cloud, speech window. The callback must wait until the last of
    // them is closed, not just shown.
    EXPECT_TRUE(speech->isOpened());
    EXPECT_FALSE(finished);
    speech->closeCurrent();
    h.step();
    EXPECT_TRUE(finished);
}

TEST_F(LocationTest, EmptyConversationFinishesAtOnceAndShowsNothing) {
    auto b = buildLocation(0);
    auto& talker = e.createObject("talker").addComponent<Talker>();
    bool finished = false;
    // The cloud may be null here because there is no line to show in it. The callback still runs,
    // and without a step, so a caller waiting for it is not left hanging.
    talker.startRoutine(talker.talk(b.location, nullptr, 0, &finished));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(speech->isOpened());
}

// An empty type that the location does not hold, used to ask for the wrong kind of sound set.
class OtherSounds : public game::LocationSounds {};

TEST_F(LocationTest, AskingForASoundSetOfAnotherTypeAnswersNone) {
    auto b = buildLocation(0);
    // The answer is a null pointer, not a wrongly cast set, so callers have to check it.
    EXPECT_EQ(b.location->GetLocationSounds<OtherSounds>(), nullptr);
}

TEST_F(LocationTest, SheriffWearsTheLocationsClothing) {
    auto b = buildLocation(0);
    // The skin is chosen before Init, and the window is looked at after it.
    b.location->sheriffSkinInLocation = game::SheriffSkin::RadadCloth;
    b.location->Init(nullptr, nullptr, gm->gameMain.get());
    auto* window = dynamic_cast<game::CharacterNarrative*>(b.location->CharacterNarrativeSheriff());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->skin, game::SheriffSkin::RadadCloth);
}

} // namespace
