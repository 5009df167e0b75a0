/*
 * Checks how two hub components keep a single shared instance. With GameManager the first one
 * stays registered, a duplicate loses its component, and destroying the holder clears the shared
 * pointer, so a reloaded scene can register a new hub. GameInfoManager instead survives the scene
 * change, and the copy in the reloaded scene is the one to go. The engine is stepped after each
 * change before the result is read.
 */
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(GameManagerHubTest, DuplicateLosesItsComponentAndLeavesTheFirstRegistered) {
    test::GameHarness h;
    auto& first = h.engine().createObject("hub").addComponent<game::GameManager>();
    auto& secondObject = h.engine().createObject("hub2");
    secondObject.addComponent<game::GameManager>();
    h.step();
    EXPECT_EQ(game::GameManager::shared(), &first);
    // Only the component is removed; the object stays, so the reference to it is still good here.
    EXPECT_EQ(secondObject.getComponent<game::GameManager>(), nullptr);
    h.engine().destroy(first.gameObject());
    h.step();
    EXPECT_EQ(game::GameManager::shared(), nullptr);
}

TEST(GameManagerHubTest, ReloadedMainSceneRegistersItsNewHub) {
    test::GameHarness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("MainScene",
                         [](plat::Engine& e) { e.createObject("hub").addComponent<game::GameManager>(); });
    scenes.loadScene("MainScene");
    h.step();
    ASSERT_NE(game::GameManager::shared(), nullptr);
    // The id is kept, not the pointer, because the new hub could be placed at the old one's
    // address.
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
        // Runs on each load of the scene, so the second load makes a second manager that has to
        // give way.
        e.createObject("GameInfoManager").addComponent<game::GameInfoManager>().useDefaultParts();
    });
    scenes.loadScene("MainScene");
    h.step(2);
    game::GameInfoManager* info = game::GameInfoManager::shared();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->GamePartsInfo().size(), 3u);
    EXPECT_EQ(info->GamePartsInfo()[0].mapType, game::MapType::MapDefault);
    EXPECT_EQ(info->GamePartsInfo()[1].mapType, game::MapType::MapPart_3);
    EXPECT_EQ(info->GamePartsInfo()[2].mapType, game::MapType::NextPartComing);
    scenes.loadScene("MainScene"); // the copy in the reloaded scene loses its component
    h.step(2);
    EXPECT_EQ(game::GameInfoManager::shared(), info);
    // An unchanged shared pointer alone would not show that the copy is gone, so the live
    // components are counted as well.
    EXPECT_EQ(h.engine().findObjectsOfType<game::GameInfoManager>().size(), 1u);
}

} // namespace
