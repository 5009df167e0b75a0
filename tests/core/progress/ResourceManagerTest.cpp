/*
 * Checks the hint and skip counts that ResourceManager keeps in memory and saves to PlayerPrefs. A
 * change goes in a fixed order: the count, then the event, then the save, and the parameterised
 * test records both sides inside the event to prove it. The instance reads the store when it is
 * created, so a test that needs given counts writes them before its first shared() call. Because
 * the instance is shared by the whole process, the fixture resets it before and after each test.
 * Spent hints are also marked per location and item index.
 */
#include "core/progress/ResourceManager.h"

#include "core/progress/PlayerPrefs.h"
#include "core/run/Location.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::LocName;
using game::PlayerPrefs;
using game::ResourceManager;

// A location whose name the test picks, so marks can be written under different location names
// without loading real content.
class NamedLocation : public game::Location {
public:
    LocName name = LocName::Backyard;
    LocName locName() const override { return name; }
};

class ResourceManagerTest : public ::testing::Test {
protected:
    test::GameHarness h;

    void SetUp() override {
        ResourceManager::ResetSingleton();
        plat::Log::clearRecent();
    }
    // The tests subscribe lambdas that capture their own locals by reference, so the instance
    // holding them must not live on into the next test.
    void TearDown() override { ResourceManager::ResetSingleton(); }

    // The object joins the scene, so a lookup by the base type Location finds it as well.
    NamedLocation& location(LocName name) {
        auto& loc = h.engine().createObject(std::string(game::toString(name))).addComponent<NamedLocation>();
        loc.name = name;
        return loc;
    }
};

// With neither key stored, the counts fall back to 3 and 2.
TEST_F(ResourceManagerTest, AFirstStartHasThreeHintsAndTwoSkips) {
    auto& rm = ResourceManager::shared();
    EXPECT_EQ(rm.HintsCount(), 3);
    EXPECT_EQ(rm.SkipsCount(), 2);
    EXPECT_TRUE(rm.HasEnoughHints());
    EXPECT_FALSE(PlayerPrefs::HasKey("hint_count_key")); // reading writes nothing
}

// Every change: the count first, then the event (the store still has the old value), then the save.
struct ChangeCase {
    const char* name;
    int storedHints;
    // Both counts are stored before the manager is created, so each case starts from known
    // numbers.
    int storedSkips;
    std::function<void(ResourceManager&)> change;
    bool hints; // which count changes
    int expected;
};

// Takes its set-up from the fixture above and adds only the parameter.
class CountChangeTest : public ResourceManagerTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CountChangeTest, ChangesRaisesThenSaves) {
    const auto& c = GetParam();
    PlayerPrefs::SetInt("hint_count_key", c.storedHints);
    PlayerPrefs::SetInt("skips_count_key", c.storedSkips);
    auto& rm = ResourceManager::shared();
    // Not used by name here; the UseHint case finds it through the engine.
    auto& loc = location(LocName::Library);
    (void)loc;
    const char* key = c.hints ? "hint_count_key" : "skips_count_key";
    const int before = c.hints ? c.storedHints : c.storedSkips;
    std::vector<std::string> seen;
    // Notes the live count and the stored value at the moment the event is raised. The fallback of
    // -99 would reveal a missing key, as no case uses that number.
    auto record = [&](const char* which) {
        const int count = c.hints ? rm.HintsCount() : rm.SkipsCount();
        seen.push_back(std::string(which) + " count " + std::to_string(count) + " stored " +
                       std::to_string(PlayerPrefs::GetInt(key, -99)));
    };
    rm.OnHintCountChanged.add([&] { record("hint"); });
    rm.OnSkipCountChanged.add([&] { record("skip"); });
    c.change(rm);
    // Comparing the whole list proves that there was one event, of the right kind, with the new
    // count and the old stored value. UseHint starting at 1 must give exactly "hint count 0 stored
    // 1".
    EXPECT_EQ(seen,
              (std::vector<std::string>{std::string(c.hints ? "hint" : "skip") + " count " +
                                        std::to_string(c.expected) + " stored " + std::to_string(before)}));
    EXPECT_EQ(PlayerPrefs::GetInt(key, -99), c.expected);
    EXPECT_EQ(c.hints ? rm.HintsCount() : rm.SkipsCount(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountChangeTest,
    ::testing::Values(ChangeCase{"AddHint", 3, 2, [](ResourceManager& r) { r.AddHint(1); }, true, 4},
                      ChangeCase{"AddHintMany", 0, 2, [](ResourceManager& r) { r.AddHint(250); }, true, 250},
                      ChangeCase{"UseHint", 1, 2,
                                 [](ResourceManager& r) {
                                     // The table's lambdas have no fixture to ask, so the location
                                     // is looked up through the current engine.
                                     auto* loc = plat::Engine::current().findObjectOfType<game::Location>();
                                     EXPECT_TRUE(r.UseHint(loc, 2));
                                 },
                                 true, 0},
                      ChangeCase{"UseHintForMiniGame", 5, 2,
                                 [](ResourceManager& r) { r.UseHintForMiniGame(); }, true, 4},
                      ChangeCase{"AddSkip", 3, 2, [](ResourceManager& r) { r.AddSkip(3); }, false, 5},
                      ChangeCase{"UseSkip", 3, 2, [](ResourceManager& r) { r.UseSkip(); }, false, 1},
                      ChangeCase{"UseSkipAtZero", 3, 0, [](ResourceManager& r) { r.UseSkip(); }, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceManagerTest, UseSkipAtZeroStaysAtZeroButRaisesAndWrites) {
    PlayerPrefs::SetInt("skips_count_key", 0);
    auto& rm = ResourceManager::shared();
    int events = 0;
    rm.OnSkipCountChanged.add([&] { ++events; });
    // Deleted after the instance has read its 0, so the key can exist again only if UseSkip writes
    // it, even though the count did not change.
    PlayerPrefs::DeleteKey("skips_count_key");
    rm.UseSkip();
    EXPECT_EQ(rm.SkipsCount(), 0);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("skips_count_key"));
    EXPECT_EQ(PlayerPrefs::GetInt("skips_count_key", -1), 0);
    EXPECT_TRUE(plat::Log::contains("SkipsCount in SaveSkip: 0"));
}

// Both ways of spending are refused at 0: no event, no negative count and no mark on the item.
TEST_F(ResourceManagerTest, UseHintWithoutHintsChangesNothing) {
    PlayerPrefs::SetInt("hint_count_key", 0);
    auto& rm = ResourceManager::shared();
    auto& loc = location(LocName::Backyard);
    int events = 0;
    rm.OnHintCountChanged.add([&] { ++events; });
    EXPECT_FALSE(rm.HasEnoughHints());
    EXPECT_FALSE(rm.UseHint(&loc, 3));
    rm.UseHintForMiniGame();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(rm.HintsCount(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("is_hint_used_key_Backyard3"));
    EXPECT_FALSE(rm.IsHintUsedFor(&loc, 3));
}

// The three starting hints go to Backyard 3, Library 12 and Library 6, which brings the count to
// 0, so the fourth request is refused. A mark's key is the location name followed directly by the
// index.
TEST_F(ResourceManagerTest, ASpentHintMarksItsItemUnderTheLocationNameAndIndex) {
    auto& rm = ResourceManager::shared();
    auto& backyard = location(LocName::Backyard);
    auto& library = location(LocName::Library);
    EXPECT_TRUE(rm.UseHint(&backyard, 3));
    EXPECT_EQ(PlayerPrefs::GetInt("is_hint_used_key_Backyard3"), 1);
    EXPECT_TRUE(rm.IsHintUsedFor(&backyard, 3));
    EXPECT_FALSE(rm.IsHintUsedFor(&backyard, 4));
    EXPECT_FALSE(rm.IsHintUsedFor(&library, 3)); // per location

    EXPECT_TRUE(rm.UseHint(&library, 12));
    EXPECT_TRUE(PlayerPrefs::HasKey("is_hint_used_key_Library12"));
    // The goal of a location with 6 findables uses index 6.
    EXPECT_TRUE(rm.UseHint(&library, 6));
    EXPECT_EQ(PlayerPrefs::GetInt("is_hint_used_key_Library6"), 1);
    EXPECT_EQ(rm.HintsCount(), 0);
    EXPECT_FALSE(rm.UseHint(&library, 7));

    // Any value but 0 counts as spent; a puzzle hint marks nothing.
    PlayerPrefs::SetInt("is_hint_used_key_Backyard9", 2);
    EXPECT_TRUE(rm.IsHintUsedFor(&backyard, 9));
    // One hint is added so that the puzzle really spends one; otherwise the absence of a mark
    // would prove nothing.
    rm.AddHint(1);
    rm.UseHintForMiniGame();
    EXPECT_FALSE(PlayerPrefs::HasKey("is_hint_used_key_Backyard0"));
    // Without a location there is no key to look under, and the answer is false.
    EXPECT_FALSE(rm.IsHintUsedFor(nullptr, 0));
}

// The setters change only the number in memory; nothing is raised, and the store stays empty until
// SaveHints writes the 9.
TEST_F(ResourceManagerTest, SettersOnlyStore) {
    auto& rm = ResourceManager::shared();
    int events = 0;
    rm.OnHintCountChanged.add([&] { ++events; });
    rm.OnSkipCountChanged.add([&] { ++events; });
    rm.setHintsCount(9);
    rm.setSkipsCount(8);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("hint_count_key"));
    EXPECT_FALSE(PlayerPrefs::HasKey("skips_count_key"));
    rm.SaveHints();
    EXPECT_EQ(PlayerPrefs::GetInt("hint_count_key"), 9);
}

TEST_F(ResourceManagerTest, AfterResetTheNextInstanceReadsTheStore) {
    auto& first = ResourceManager::shared();
    int oldEvents = 0;
    first.OnHintCountChanged.add([&] { ++oldEvents; });
    first.AddHint(2);
    EXPECT_EQ(&ResourceManager::shared(), &first); // one instance until reset
    ResourceManager::ResetSingleton();
    // Written after the reset and different from the old instance's 5 hints, so 11 and 7 can only
    // have come from the store.
    PlayerPrefs::SetInt("hint_count_key", 11);
    PlayerPrefs::SetInt("skips_count_key", 7);
    auto& second = ResourceManager::shared();
    EXPECT_EQ(second.HintsCount(), 11);
    EXPECT_EQ(second.SkipsCount(), 7);
    second.AddHint(1);
    // Still 1, from the first instance's AddHint; the second instance's change did not reach the
    // old subscriber.
    EXPECT_EQ(oldEvents, 1); // subscribers are not carried over
}

} // namespace
