/*
 * Checks which hub objects survive when a scene is loaded again and which are replaced.
 * GameManager belongs to its scene, so a reload registers a new one, while GameInfoManager lives
 * across scenes and the copy in the reloaded scene gives way to it. Both are reached through a
 * static shared() pointer, which the tests read after stepping frames. The last test boots the
 * whole main scene and reloads it three times, comparing the root objects with those of the first
 * boot.
 */
#include "app/GameInitialization.h"
#include "core/hub/GameInfoManager.h"
#include "core/hub/GameManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"
#include "ui/menus/PackageMenu.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(GameManagerHubTest, DuplicateLosesItsComponentAndLeavesTheFirstRegistered) {
    test::GameHarness h;
    auto& first = h.engine().createObject("hub").addComponent<game::GameManager>();
    auto& secondObject = h.engine().createObject("hub2");
    secondObject.addComponent<game::GameManager>();
    h.step();
    EXPECT_EQ(game::GameManager::shared(), &first);
    EXPECT_EQ(secondObject.getComponent<game::GameManager>(), nullptr);
    // With the first hub gone, shared() must become null: the second one lost its component
    // earlier and cannot step in, and a stale pointer must not remain.
    h.engine().destroy(first.gameObject());
    h.step();
    EXPECT_EQ(game::GameManager::shared(), nullptr);
}

TEST(GameManagerHubTest, ReloadedMainSceneRegistersItsNewHub) {
    test::GameHarness h;
    auto& scenes = h.engine().scenes();
    // The builder runs on every load, so each load of the scene creates another hub.
    scenes.registerScene("MainScene",
                         [](plat::Engine& e) { e.createObject("hub").addComponent<game::GameManager>(); });
    scenes.loadScene("MainScene");
    h.step();
    ASSERT_NE(game::GameManager::shared(), nullptr);
    // The id is copied out because the reload destroys this hub. Ids are compared instead of
    // addresses, since a new object may be given the old one's memory.
    const plat::InstanceId before = game::GameManager::shared()->instanceId();
    scenes.loadScene("MainScene");
    h.step();
    ASSERT_NE(game::GameManager::shared(), nullptr);
    EXPECT_NE(game::GameManager::shared()->instanceId(), before);
}

TEST(GameInfoManagerTest, KeptAcrossScenesWithThePartsInOrder) {
    test::GameHarness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("MainScene", [](plat::Engine& e) {
        // Each load of the scene adds a manager, so the second load produces the duplicate that
        // this test is about.
        e.createObject("GameInfoManager").addComponent<game::GameInfoManager>().useDefaultParts();
    });
    scenes.loadScene("MainScene");
    h.step(2);
    game::GameInfoManager* info = game::GameInfoManager::shared();
    ASSERT_NE(info, nullptr);
    // Asserted, so the indexing below cannot run past the end of a shorter list.
    ASSERT_EQ(info->GamePartsInfo().size(), 3u);
    EXPECT_EQ(info->GamePartsInfo()[0].mapType, game::MapType::MapDefault);
    EXPECT_EQ(info->GamePartsInfo()[1].mapType, game::MapType::MapPart_3);
    EXPECT_EQ(info->GamePartsInfo()[2].mapType, game::MapType::NextPartComing);
    scenes.loadScene("MainScene"); // the copy in the reloaded scene loses its component
    h.step(2);
    EXPECT_EQ(game::GameInfoManager::shared(), info);
    // The count catches a duplicate that shared() alone would not show.
    EXPECT_EQ(h.engine().findObjectsOfType<game::GameInfoManager>().size(), 1u);
}

// The main scene as the game boots it, reloaded: the root objects are those of the first boot,
// so what lives across scenes is there once however often it is reloaded, and no copy of it is
// left in the scene; the change logs no release of an object already going.
TEST(MainSceneReloadTest, EachReloadLeavesTheRootObjectsOfTheFirstBoot) {
    // Cleared once before the boot and not between reloads, so the final log check covers the boot
    // and all three reloads.
    plat::Log::clearRecent();
    test::GameHarness h;
    plat::Engine& e = h.engine();
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    auto rootNames = [&] {
        std::vector<std::string> names;
        for (plat::GameObject* root : e.rootObjects()) {
            names.push_back(root->name());
        }
        // Sorting makes the comparison independent of creation order, while a name that appears
        // twice still shows up as a difference.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> booted = rootNames();
    // The baseline is checked by itself, because a duplicate already present after the boot would
    // be in both lists and compare equal.
    ASSERT_EQ(std::count(booted.begin(), booted.end(), "GameInfoManager"), 1);
    game::GameInfoManager* info = game::GameInfoManager::shared();
    for (int reload = 1; reload <= 3; ++reload) {
        // Turns false once the old scene's menu is destroyed, which is how the wait below tells
        // the new scene from the old one.
        plat::Handle<game::MapMenu> before(e.findObjectOfType<game::MapMenu>());
        e.scenes().loadScene(game::GameInitialization::kMainScene);
        ASSERT_TRUE(h.runUntil(
            [&] {
                // A reloaded main scene opens on the part chooser.
                auto* packs = e.findObjectOfType<game::PackageMenu>();
                // All three parts are needed: the old menu is gone, the chooser exists, and its
                // first cell has been made. Comparing any earlier could catch the scene half
                // built.
                return !before && packs && test::chooserCell(*packs, 0);
            },
            900))
            << "reload " << reload;
        EXPECT_EQ(rootNames(), booted) << "reload " << reload;
        EXPECT_EQ(game::GameInfoManager::shared(), info);
    }
    EXPECT_FALSE(plat::Log::contains("already being destroyed"));
}

} // namespace
