/*
 * Boots the main scene as the game does and checks that the hub it leaves behind is complete. The
 * first test goes through GameManager's references, materials and screen markers, which locations
 * and effects read later. The second plays the Backyard up to its last step, taps the egg and
 * waits for the clone of the collect effect to spark. Both rely on bootMainSceneToMap, and any
 * stored progress has to be written before it runs.
 */
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/render/Camera.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "ui/map/MapMenu.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The hub as the game boots it: every shared reference the locations and effects read is set.
TEST(MainSceneTest, BootedHubHoldsEveryReferenceAndKeepsTheScreenAwake) {
    test::GameHarness h;
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    game::GameManager* gm = game::GameManager::shared();
    ASSERT_NE(gm, nullptr);

    // Each reference is reduced to set or empty and paired with its name, so a failure says which
    // one is missing.
    const std::vector<std::pair<std::string, bool>> refs = {
        {"mainCamera", bool(gm->mainCamera)},
        {"UICamera", bool(gm->UICamera)},
        {"adsManager", bool(gm->adsManager)},
        {"uiGamePlay", bool(gm->uiGamePlay)},
        {"hintsController", bool(gm->hintsController)},
        {"mapMenu", bool(gm->mapMenu)},
        {"mapXmas", bool(gm->mapXmas)},
        {"gameMain", bool(gm->gameMain)},
        {"gameCodeItem", bool(gm->gameCodeItem)},
        {"gamePrequel", bool(gm->gamePrequel)},
        {"loadingScreen", bool(gm->loadingScreen)},
        {"noConnectionScreen", bool(gm->noConnectionScreen)},
        {"collectHintFX", bool(gm->collectHintFX)},
        {"topPoint", bool(gm->topPoint)},
        {"bottomPoint", bool(gm->bottomPoint)},
        {"collectEffect", bool(gm->collectEffect)},
    };
    for (const auto& [name, set] : refs) {
        // An expectation, not an assertion, so one run reports every empty reference.
        EXPECT_TRUE(set) << "the booted hub leaves " << name << " empty";
    }
    // Stops here if one of these is empty, since the lines below dereference them.
    ASSERT_TRUE(gm->mainCamera && gm->topPoint && gm->bottomPoint && gm->collectEffect);

    EXPECT_NE(gm->mainCamera->gameObject().getComponent<game::CamFocuser>(), nullptr);
    // The material must carry the very property that Findable addresses by this name.
    EXPECT_TRUE(gm->collectEffectMaterial.hasFloat(game::Findable::GLOW_PROPERTY));
    // A default material's name serves as the mark of one that was never assigned.
    EXPECT_NE(gm->lineMaterial.name(), plat::Material().name());
    EXPECT_NE(gm->collectEffect->getComponent<plat::ParticleSystem>(), nullptr);
    EXPECT_FALSE(gm->collectEffect->activeSelf()); // a template, not an effect on screen

    // The markers span the screen's height above the bar, in world units.
    const plat::Camera& cam = *gm->mainCamera;
    // The orthographic size is half the visible height. With a camera at y 0 and size 5, the top
    // marker sits at 5 and the bottom one must lie strictly between -5 and 5, above the strip the
    // bar takes.
    const float top = gm->topPoint->transform().position().y;
    const float bottom = gm->bottomPoint->transform().position().y;
    EXPECT_NEAR(top, cam.transform().position().y + cam.orthographicSize(), 1e-4f);
    EXPECT_GT(bottom, cam.transform().position().y - cam.orthographicSize());
    EXPECT_LT(bottom, top);

    EXPECT_TRUE(h.backend().keepsScreenAwake());
}

// A find in the real Backyard clones the found effect where the item was, and it sparks.
TEST(MainSceneTest, AFindInTheBackyardShowsTheCollectParticle) {
    test::GameHarness h;
    // Stored before the boot, so the Backyard, which follows the police room, is open when the map
    // appears.
    game::DataManager::SaveLocationCompleted(game::LocName::PoliceRoom, true);
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    test::ContentDriver play(h);
    ASSERT_TRUE(play.playBackyardToTheEgg());
    play.tap("Egg");
    // Set again by the predicate on every check, so after the wait it points to the effect found
    // in the last one.
    plat::ParticleSystem* sparks = nullptr;
    ASSERT_TRUE(play.runUntil(
        [&] {
            plat::GameObject* fx = h.engine().findObject("Collect effect");
            // The clone may not exist in the first frames after the tap, so the lookup has to cope
            // with null.
            sparks = fx ? fx->getComponent<plat::ParticleSystem>() : nullptr;
            return sparks != nullptr;
        },
        2.0f));
    EXPECT_TRUE(sparks->gameObject().activeInHierarchy());
    // The system needs some frames of running before it has emitted anything to count.
    h.step(2);
    EXPECT_GT(sparks->emittedSincePlay(), 0u);
}

} // namespace
