/*
 * Takes five code-item locations through a whole run on one shared minimal layout, from loading to
 * release. buildVariant assembles the scene for a location class; open registers it as a prefab,
 * loads it, starts it on the code-item map and closes the opening speech. The tests then tap the
 * item, click it directly or report it collected. Outcomes are read from the counter fed by
 * OnCICollected, from logged end lines and from the bits stored in PlayerPrefs, because the
 * location itself is gone once its run has ended.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/CI_ItemLastElementToFind.h"
#include "interaction/codeitems/CodeItemFX.h"
#include "interaction/codeitems/LocationCI.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "locations/code_items/backyard/LocBackyardCodeItem.h"
#include "locations/code_items/festival/LocFestival_CI.h"
#include "locations/code_items/forest/LocForest_CI.h"
#include "locations/code_items/garage/LocGarage_CI.h"
#include "locations/code_items/school/LocSchool_CI.h"
#include "locations/kit/CodeItemBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "support/ScreenChecks.h"

#include <cmath>

namespace {

using game::CI_Collectable;
using game::DataManager;
using game::LocationCI;
using game::LocName;
using game::PlayerPrefs;

// A code-item scene as small as one can be: the code item on a bare yard and the placeholder goal.
const nlohmann::json kLayout = {
    {"objects",
     {{"CodeItem",
       {{"pos", {3.0, 0.5}}, {"size", {0.8, 0.8}}, {"picture", "🔑"}, {"layer", "Items"}, {"order", 2}}},
      {"CodeItemGoal", {{"pos", {-3.0, 0.0}}, {"size", {1.0, 1.0}}}}}},
    {"background", {{"sky", {0.6, 0.8, 0.95, 1}}, {"ground", {0.55, 0.75, 0.4, 1}}, {"horizon", -0.4}}},
    {"sounds", {{"codeItemShowEffect", 1.2}}},
    {"tunables", {{"codeItemShowcasePos", {0.0, 0.8}}, {"codeItemShowcaseSize", 3.0}}}};

// Builds root, location component, texts, code item and goal in that order: CodeItemBuilder needs
// the location to wire the item into, and the goal object has to exist before its component is
// attached by name.
template <class Loc>
plat::GameObject& buildVariant(plat::Engine& e, int index) {
    // Every instantiation of the template has its own static, so the layout is parsed once for
    // each Loc and then reused.
    static const game::LocationLayout layout = game::LocationLayout::fromJson(kLayout, "code_item_test");
    game::LocationBuilder b(e, layout);
    plat::GameObject& root = b.root("CodeItemScene");
    auto& loc = root.addComponent<Loc>();
    loc.locTextsData.sheriffSpeechAtStart = {"LocationTexts", "code_item_test_start"};
    loc.locTextsData.sheriffSpeechAtEnd = {"LocationTexts", "code_item_test_end"};
    loc.locTextsData.hintsData.push_back({"CodeItemGoal", {}});
    game::CodeItemBuilder::build(b, loc, "CodeItem", index);
    b.object("CodeItemGoal");
    loc.lastElementToFindItem = &b.add<game::CI_ItemLastElementToFind>("CodeItemGoal");
    return root;
}

struct Variant {
    LocName name;
    int index;
    plat::GameObject& (*build)(plat::Engine&, int);
};

// GoogleTest prints parameters through this operator, so a failing variant is reported by its
// location name.
std::ostream& operator<<(std::ostream& os, const Variant& v) {
    return os << game::toString(v.name);
}

// The variant loaded by its key from the asset store and started from the code-item map.
class CodeItemLocationTest : public test::LocationRunFixture {
protected:
    test::ContentDriver play{h};
    // Turns false when the location is released, which the full-run test checks after the closing
    // speech.
    plat::Handle<LocationCI> loc;
    game::CI_ItemLastElementToFind* goal = nullptr;
    int collected = 0;
    // Starts as true so that the later EXPECT_FALSE can pass only if the collected callback really
    // ran and found the speech closed.
    bool speechOpenWhenCollected = true;

    void open(const Variant& v) {
        const std::string key(game::toString(v.name));
        // The factory holds its own copy of v, so it does not depend on the lifetime of open's
        // argument.
        e.system<plat::AssetStore>().registerPrefab(
            key, [v](plat::Engine& en) -> plat::GameObject& { return v.build(en, v.index); });
        bool loaded = false;
        // The exception argument is ignored and loaded is set either way, so ASSERT_TRUE(loc)
        // after the wait is what catches a load that delivered no location. The callback writes to
        // a local by reference, hence the wait inside this function.
        auto load = assets->LoadPrefab<LocationCI>(key, [this, &loaded](LocationCI* l, std::exception_ptr) {
            loc = l;
            loaded = true;
        });
        ASSERT_TRUE(h.runUntil([&] { return loaded; }, 120));
        ASSERT_TRUE(loc);
        goal = dynamic_cast<game::CI_ItemLastElementToFind*>(loc->lastElementToFindItem.get());
        ASSERT_NE(goal, nullptr);
        // Subscribed before StartGame, so no collected report of the run can be missed.
        loc->OnCICollected.add([this](CI_Collectable*) {
            ++collected;
            speechOpenWhenCollected = speech->isOpened();
        });
        gm->StartGame(game::MapType::MapCodeItem, loc.get());
        // Gives the opening monologue time to appear before closeSpeech is asked to close it.
        h.runFor(0.12f);
        ASSERT_TRUE(play.closeSpeech()); // the opening monologue
    }

    // Counts end messages in the log rather than asking the location, which may already be
    // released when this is called.
    int endedRuns() const { return static_cast<int>(logged({"LOC__ locationEnded"}).size()); }
    game::CodeItemFX& fx() const { return *loc->codeItem->codeItemFX; }
};

class CodeItemVariantTest : public CodeItemLocationTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(CodeItemVariantTest, EndsOnceOnlyThroughItsCollectedCodeItemAndStoresItsBit) {
    const Variant v = GetParam();
    DataManager::SaveCodeItemInProgressFlag(true);
    open(v);
    EXPECT_EQ(loc->locName(), v.name);
    EXPECT_EQ(loc->GetBgMusicSound(), nullptr);
    auto* music = game::SoundManager::shared().bgMusicAudioSource();
    // Either having no music source or having a silent one counts as no background music.
    EXPECT_FALSE(music && music->isPlaying());

    // The goal is active from the start, before and after the set-up, and ends nothing; nor does
    // a report from it.
    EXPECT_EQ(goal->activations(), 2);
    // Both ways the goal could end a run are tried, its activation and its completed report,
    // followed by a full second in which an end would show.
    goal->activate();
    goal->lastActionCompletedCallback.invoke(true);
    h.runFor(1.0f);
    EXPECT_FALSE(speech->isOpened());
    EXPECT_EQ(endedRuns(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("bunker_code_items_state"), 0);
    EXPECT_SCREEN_OK(h);

    play.tap("CodeItem");
    // A second finish of the click (content may finish it again) starts nothing more.
    loc->codeItem->defClicker()->actionFinished();
    EXPECT_EQ(collected, 0); // the effect plays first
    EXPECT_EQ(PlayerPrefs::GetInt("bunker_code_items_state"), 0);
    ASSERT_TRUE(h.runUntil([&] { return fx().hasArrived(); }, 60 * 4));
    EXPECT_SCREEN_OK(h);
    ASSERT_TRUE(h.runUntil([&] { return collected > 0; }, 60 * 4));
    EXPECT_FALSE(speechOpenWhenCollected); // stored before the closing line
    // Comparing the whole value, which was 0 just before, proves that this bit and no other was
    // set. Index 2 gives 4 and index 4 gives 16.
    EXPECT_EQ(PlayerPrefs::GetInt("bunker_code_items_state"), 1 << v.index);

    ASSERT_TRUE(play.closeSpeech()); // the closing monologue
    h.runFor(0.5f);
    // Still one, although the click was finished twice above.
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(endedRuns(), 1);
    EXPECT_TRUE(DataManager::IsLocationCompleted(v.name));
    EXPECT_FALSE(loc); // released
    EXPECT_TRUE(maps->gameObject().activeSelf());
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem); // the hunt goes on
}

// Each location has its own index from 0 to 4, so the stored values 1, 2, 4, 8 and 16 never
// overlap.
INSTANTIATE_TEST_SUITE_P(
    Variants, CodeItemVariantTest,
    ::testing::Values(Variant{LocName::CI_Backyard, 0, &buildVariant<game::LocBackyardCodeItem>},
                      Variant{LocName::CI_School, 1, &buildVariant<game::LocSchool_CI>},
                      Variant{LocName::CI_Forest, 2, &buildVariant<game::LocForest_CI>},
                      Variant{LocName::CI_Festival, 3, &buildVariant<game::LocFestival_CI>},
                      Variant{LocName::CI_Garage, 4, &buildVariant<game::LocGarage_CI>}));

TEST_F(CodeItemLocationTest, TheCodeItemGlidesFromItsPlaceToItsShowcaseAndPulses) {
    open({LocName::CI_Forest, 2, &buildVariant<game::LocForest_CI>});
    plat::SpriteRenderer& lying = *loc->codeItem->gameObject().getComponent<plat::SpriteRenderer>();
    plat::GameObject& copy = *fx().codeItemTr;
    auto& copySr = *copy.getComponent<plat::SpriteRenderer>();
    // The copy's pose before the click is its showcase pose: the effect moves it onto the lying
    // item and glides it back here, so it must be read before clicking.
    const glm::vec3 restPos = copy.transform().localPosition();
    const glm::vec3 restScale = copy.transform().localScale();
    const glm::vec3 from = lying.transform().position();
    const float lyingWidth = lying.bounds().size().x;
    auto& catcher = fx().clickCatcher->gameObject();
    // Read before the click because the effect's first step shifts the catcher in z.
    const float catcherZ = catcher.transform().position().z;

    // Clicking the item directly instead of tapping lets no frame pass, so the starting pose can
    // be checked before the glide moves the copy.
    loc->codeItem->defClicker()->clicked(); // the effect's first step runs inside the click
    // It starts where and as wide as the item lay, which is hidden.
    EXPECT_FALSE(lying.enabled());
    EXPECT_NEAR(copySr.bounds().size().x, lyingWidth, 0.05f);
    EXPECT_NEAR(copy.transform().position().x, from.x, 0.05f);
    EXPECT_FALSE(catcher.activeSelf());
    EXPECT_FLOAT_EQ(catcher.transform().position().z, catcherZ - game::CodeItemFX::CATCHER_Z_SHIFT);

    // The extra 0.05 s carries the run past the end of the fade whatever the frame boundaries are.
    h.runFor(game::CodeItemFX::FADE_DURATION + 0.05f);
    EXPECT_NEAR(fx().darkBg->color().a, fx().darkBgTransparency, 1e-3f);
    EXPECT_NEAR(copySr.material().getFloat(game::CodeItemFX::BURN_FX_PROP), 1.0f, 1e-3f);

    ASSERT_TRUE(h.runUntil([&] { return fx().hasArrived(); }, 60 * 3));
    EXPECT_NEAR(glm::length(copy.transform().localPosition() - restPos), 0.0f, 1e-3f);
    EXPECT_TRUE(catcher.activeSelf()); // the location under it takes no touch now
    // Then it glows between 1 and 0.6 and breathes between its size and 94 % of it.
    float lowGlow = 1.0f;
    float lowScale = restScale.x;
    // The moment of the lowest point is not known, so the minimum over 60 steps is kept. The
    // tolerances below allow for steps that fall just beside it.
    for (int i = 0; i < 60; ++i) {
        h.step();
        lowGlow = std::min(lowGlow, copySr.material().getFloat(game::CodeItemFX::BURN_FX_PROP));
        lowScale = std::min(lowScale, copy.transform().localScale().x);
    }
    EXPECT_NEAR(lowGlow, 0.6f, 0.03f);
    EXPECT_NEAR(lowScale, restScale.x * 0.94f, 0.01f);
    EXPECT_EQ(collected, 0);
    ASSERT_TRUE(h.runUntil([&] { return collected == 1; }, 60 * 3));
}

TEST_F(CodeItemLocationTest, ACollectedReportArrivingTwiceEndsTheLocationOnce) {
    open({LocName::CI_Garage, 4, &buildVariant<game::LocGarage_CI>});
    CI_Collectable* item = loc->codeItem.get();
    // Reporting straight to the location skips the click and the effect, so only the location's
    // own guard against a repeated report is exercised.
    loc->OnItemCollected(item);
    loc->OnItemCollected(item);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(logged({"LOC__ code item collected again"}).size(), 1u);
    ASSERT_TRUE(play.closeSpeech());
    h.runFor(0.5f);
    EXPECT_FALSE(speech->isOpened()); // one closing line, one end
    EXPECT_EQ(endedRuns(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("bunker_code_items_state"), 1 << 4);
}

} // namespace
