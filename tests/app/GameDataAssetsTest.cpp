/*
 * Registers the game's data assets with a fresh engine, loads two sound sets by name and checks
 * that their clips are there. It then has the shared SoundManager start anew and compares clip
 * pointers, which match only if both use the same loaded set.
 */
#include "app/GameDataAssets.h"

#include "core/sound/SoundManager.h"
#include "data/SoundsData.h"
#include "platform/assets/DataAssets.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(GameDataAssetsTest, TheSoundSetsLoadByNameWithTheirClips) {
    test::GameHarness h;
    game::registerGameDataAssets(h.engine());
    auto& assets = h.engine().system<plat::DataAssets>();
    auto sfx = assets.load<game::SFXData>("LocSFXData");
    auto sounds = assets.load<game::SoundsData>("UIAndCommonSounds");
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(sfx->doorOpen, nullptr);
    EXPECT_EQ(sfx->doorOpen->name(), "doorOpen");
    ASSERT_NE(sounds->found.clip, nullptr);
    EXPECT_EQ(sounds->found.clip->name(), "found");
    EXPECT_FLOAT_EQ(sounds->found.volume, 1.0f);
    ASSERT_NE(sounds->lockerOpen.clip, nullptr);
    // The sound manager reads the same instances.
    game::SoundManager::resetShared();
    EXPECT_EQ(game::SoundManager::shared().soundsData().found.clip, sounds->found.clip);
    // Keeps the shared manager from carrying this test's clips into a later one.
    game::SoundManager::resetShared();
}

} // namespace
