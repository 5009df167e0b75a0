/*
 * Boots the game once on a store that cannot be opened and once on a usable one, and counts the
 * error dialogs visible on the map. With the bad store the notice must appear a single time, close
 * on OK and stay away, and the map must open regardless. boot() decides the state of the store,
 * and the tests then drive the harness it returns.
 */
#include "platform/input/PointerInput.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FilesCannotBeOpened.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "ui/dialogs/ErrorInfoDialog.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The game boots on a store it cannot open: the player is told once that progress is not saved.
class SavesNoticeTest : public ::testing::Test {
protected:
    std::unique_ptr<test::GameHarness> boot(bool storeUsable) {
        // The refusal lasts until boot() returns, so it covers the construction of the harness,
        // where the preferences are opened. Files can be opened again afterwards, but the store
        // keeps reporting that it is not persistent.
        std::unique_ptr<test::FilesCannotBeOpened> refuse;
        if (!storeUsable) {
            refuse = std::make_unique<test::FilesCannotBeOpened>();
        }
        auto h = std::make_unique<test::GameHarness>();
        EXPECT_EQ(h->engine().system<plat::Prefs>().persistent(), storeUsable);
        return h;
    }
    static int noticesShown(plat::Engine& e) {
        int n = 0;
        for (auto* d : e.findObjectsOfType<game::ErrorInfoDialog>()) {
            // A dialog that exists but is hidden does not count as shown.
            n += d->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return n;
    }
    static void tap(test::GameHarness& h, plat::GameObject& go) {
        auto& input = h.engine().system<plat::PointerInput>();
        const glm::vec2 at = plat::RectTransform::of(go).screenRect().center();
        // Press and release fall on separate frames, so the input handling sees each of them.
        input.pointerPressed(at);
        h.step();
        input.pointerReleased(at);
        h.step();
    }
};

TEST_F(SavesNoticeTest, AStoreThatCannotBeUsedIsToldOnceAndTheMapStillOpens) {
    auto h = boot(false);
    plat::Engine& e = h->engine();
    ASSERT_NE(test::bootMainSceneToMap(*h), nullptr);
    ASSERT_TRUE(h->runUntil([&] { return noticesShown(e) == 1; }, 300));
    auto* d = e.findObjectOfType<game::ErrorInfoDialog>();
    ASSERT_NE(d->infoText.get(), nullptr);
    EXPECT_NE(d->infoText->text().find("cannot be saved"), std::string::npos) << d->infoText->text();
    // The blocker is active during the drop-in, so the OK button is tapped after it has gone.
    ASSERT_TRUE(h->runUntil([&] { return !d->raycastBlocker->activeSelf(); }, 300));
    plat::GameObject* ok = e.findObject("OkButton");
    ASSERT_NE(ok, nullptr);
    tap(*h, *ok);
    ASSERT_TRUE(h->runUntil([&] { return noticesShown(e) == 0; }, 300));
    // Leaves time for a second notice, which would break the rule of telling the player once.
    h->runFor(2.0f);
    EXPECT_EQ(noticesShown(e), 0);
}

TEST_F(SavesNoticeTest, AUsableStoreShowsNoNotice) {
    auto h = boot(true);
    ASSERT_NE(test::bootMainSceneToMap(*h), nullptr);
    h->runFor(2.0f);
    EXPECT_EQ(noticesShown(h->engine()), 0);
}

} // namespace
