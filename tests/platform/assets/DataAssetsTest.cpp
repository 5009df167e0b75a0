/*
 * Checks that data assets are made on demand by name, shared between callers and guarded by type.
 * The fixture registers one factory that counts its runs in made, so a test can tell a shared
 * answer from a fresh one. Refused lookups show up twice, as a null pointer and as a line in the
 * recent log, which is cleared before each test.
 */
#include "platform/assets/DataAssets.h"

#include "platform/log/Log.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct SoundList {
    std::vector<std::string> clips;
};
struct TextRefs {
    std::string table;
};

class DataAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::clearRecent();
        assets.registerAsset<SoundList>("UIAndCommonSounds", [this] {
            ++made;
            return std::make_shared<SoundList>(SoundList{{"click", "whoosh"}});
        });
    }
    test::Harness h;
    // Reached through h, so h has to be declared first: members are initialised in declaration
    // order.
    plat::DataAssets& assets = h.engine().addSystem<plat::DataAssets>();
    int made = 0;
};

TEST_F(DataAssetsTest, LoadMakesTheAssetOnceAndSharesIt) {
    EXPECT_EQ(made, 0); // nothing is made before it is asked for
    auto a = h.engine().system<plat::DataAssets>().load<SoundList>("UIAndCommonSounds");
    auto b = assets.load<SoundList>("UIAndCommonSounds");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a->clips.at(1), "whoosh");
}

TEST_F(DataAssetsTest, UnknownNameOrWrongTypeAnswersNullWithALogLine) {
    EXPECT_EQ(assets.load<SoundList>("LocSFXData"), nullptr);
    EXPECT_TRUE(plat::Log::contains("no data asset named 'LocSFXData'"));
    // The name exists under another type; made stays 0, so the type is checked before the factory
    // runs.
    EXPECT_EQ(assets.load<TextRefs>("UIAndCommonSounds"), nullptr);
    EXPECT_TRUE(plat::Log::contains("data asset 'UIAndCommonSounds' is a"));
    EXPECT_EQ(made, 0);
}

TEST_F(DataAssetsTest, RegisteringANameAgainReplacesTheAsset) {
    auto first = assets.load<SoundList>("UIAndCommonSounds");
    assets.registerAsset<TextRefs>("UIAndCommonSounds",
                                   [] { return std::make_shared<TextRefs>(TextRefs{"UI"}); });
    EXPECT_TRUE(plat::Log::contains("registered again"));
    EXPECT_EQ(assets.load<SoundList>("UIAndCommonSounds"), nullptr);
    auto now = assets.load<TextRefs>("UIAndCommonSounds");
    ASSERT_TRUE(now);
    EXPECT_EQ(now->table, "UI");
    EXPECT_EQ(first->clips.size(), 2u); // holders of the old one keep it
}

} // namespace
