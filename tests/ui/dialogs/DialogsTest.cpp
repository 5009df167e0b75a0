/*
 * Opens the map's dialogs through the dialogs manager and checks the life they share: load, drop
 * in, settle, take a press, close, get released and call the opener back. A test shows a dialog,
 * waits for it with waitShown(), taps a button, then reads the stored preferences, the opened
 * links and the log as evidence. A closed dialog is destroyed, so after the close the tests
 * compare its pointer or watch a handle and do not read through it. The last test covers the
 * no-connection message, which is reused instead of being loaded anew.
 */
#include "core/hub/GameInfoManager.h"
#include "platform/ui/Image.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/dialogs/FacebookFollowDialoge.h"
#include "ui/dialogs/LirriPromoDialog.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/map/MapScreenFixture.h"

#include <string>
#include <vector>

namespace {

using game::DialogsManager;
using game::PlayerPrefs;

class DialogsTest : public test::MapScreenFixture {
protected:
    DialogsManager& dialogs() { return *DialogsManager::shared(); }

    // Dialogs load over several frames, so this polls for up to 300 of them. It waits for
    // onDialogClosed to be set, not just for the object to exist, because the tests depend on that
    // callback. A timeout records a failure without stopping the test, and the result may then be
    // null, hence the ASSERT_NE after each call.
    template <class T>
    T* waitShown() {
        T* found = nullptr;
        EXPECT_TRUE(h.runUntil(
            [&] {
                found = e.findObjectOfType<T>();
                return found && found->onDialogClosed;
            },
            300));
        return found;
    }
    std::string link(const char* path) { return e.system<plat::Settings>().getString(path); }
};

TEST_F(DialogsTest, ACloseReleasesOnceAndCallsTheOpenerOnceWithTheDialog) {
    std::vector<game::ErrorInfoDialog*> closed;
    dialogs().ShowErrorDialog([&](game::ErrorInfoDialog* d) { closed.push_back(d); });
    auto* d = waitShown<game::ErrorInfoDialog>();
    ASSERT_NE(d, nullptr);
    // The handle turns false once the object is destroyed, which the raw pointer could not tell.
    plat::Handle<plat::GameObject> root(&d->gameObject());
    tapDialogButton(*d, "CloseButton");
    ASSERT_TRUE(h.runUntil([&] { return !closed.empty(); }, 120));
    // Comparing whole vectors checks both the number of calls and the dialog passed. It compares
    // addresses without touching the dialog.
    EXPECT_EQ(closed, std::vector<game::ErrorInfoDialog*>{d});
    h.step(2);
    EXPECT_FALSE(root); // released
    // A second callback arriving late would show up in this extra second.
    h.runFor(1.0f);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(DialogsTest, TheDropInWaitsAFifthOfASecondWhileTheBackdropDarkensAtOnce) {
    dialogs().ShowErrorDialog();
    auto* d = waitShown<game::ErrorInfoDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->dialogTr->anchoredPosition().y, game::DialogOnWire::TOP_POS);
    EXPECT_TRUE(d->raycastBlocker->activeSelf());
    // The samples fall at about 0.15, 0.85 and 1.15 s. At 0.15 s the 0.2 s wait is still on, so
    // the panel has not moved while the backdrop has begun to darken. At 0.85 s the backdrop has
    // its full 0.7 alpha, and at 1.15 s the panel is in place and the blocker is off.
    h.runFor(0.15f);
    EXPECT_FLOAT_EQ(d->dialogTr->anchoredPosition().y, game::DialogOnWire::TOP_POS);
    EXPECT_GT(d->darkImage->alpha(), 0.0f);
    h.runFor(0.7f);
    EXPECT_NEAR(d->darkImage->alpha(), 0.7f, 0.01f);
    h.runFor(0.3f);
    EXPECT_FALSE(d->raycastBlocker->activeSelf());
    EXPECT_NEAR(d->dialogTr->anchoredPosition().y, d->originY, 0.5f);
}

TEST_F(DialogsTest, AnExtraCloseActionRunsBeforeTheReleaseAndTheOpener) {
    std::vector<std::string> order;
    dialogs().ShowErrorDialog([&](game::ErrorInfoDialog*) { order.push_back("opener"); });
    auto* d = waitShown<game::ErrorInfoDialog>();
    ASSERT_NE(d, nullptr);
    plat::Handle<plat::GameObject> root(&d->gameObject());
    // By now the drop-in is over, so the hide starts from a settled dialog.
    h.runFor(1.1f);
    // The handle is read when the action runs, not when it is passed in, so the recorded text
    // tells whether the release had already happened.
    d->hide([&] { order.push_back(root ? "extra, not released" : "extra, released"); });
    ASSERT_TRUE(h.runUntil([&] { return order.size() == 2; }, 120));
    EXPECT_EQ(order, (std::vector<std::string>{"extra, not released", "opener"}));
}

TEST_F(DialogsTest, ADialogThatFailsToLoadCallsItsOpenerBack) {
    store.scriptFailure(DialogsManager::RATE_DIALOG_KEY, "broken");
    int calls = 0;
    // A non-null marker that is never dereferenced. Starting from null would not show whether the
    // callback really passed null.
    game::RateDialog* got = reinterpret_cast<game::RateDialog*>(1);
    dialogs().ShowRateDialog([&](game::RateDialog* d) {
        ++calls;
        got = d;
    });
    ASSERT_TRUE(h.runUntil([&] { return calls > 0; }, 300));
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(plat::Log::contains("DIALOG__ failed to load RateDialog"));
    h.runFor(1.0f);
    EXPECT_EQ(calls, 1);
}

// The rate button, or any of the stars a player taps to give a rating, rates the game once.
class RatePressTest : public DialogsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RatePressTest, StoresTheFlagOpensTheStoreAndCloses) {
    dialogs().ShowRateDialog();
    auto* d = waitShown<game::RateDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->stars.size(), 5u);
    // While the blocker is active the dialog is still dropping in and does not take presses.
    ASSERT_TRUE(h.runUntil([&] { return !d->raycastBlocker->activeSelf(); }, 300)); // settled
    h.runFor(1.2f);                                                                 // the stars have flown in
    tapDialogButton(*d, GetParam());
    EXPECT_EQ(PlayerPrefs::GetInt("is_game_rated"), 1);
    EXPECT_TRUE(plat::Log::contains("ANALYTICS dialog_clicked_rate loc_number=0"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{link("links.storePage")});
    EXPECT_TRUE(h.runUntil([&] { return e.findObjectOfType<game::RateDialog>() == nullptr; }, 120));
    // Checked again after the dialog is gone, so a press that opened the page twice would be
    // caught.
    EXPECT_EQ(opener.opened().size(), 1u);
}

// Star names count from zero, so with five stars these are the first, the middle and the last.
INSTANTIATE_TEST_SUITE_P(Presses, RatePressTest, ::testing::Values("RateButton", "Star0", "Star2", "Star4"));

TEST_F(DialogsTest, ClosingTheRateDialogStoresNothing) {
    dialogs().ShowRateDialog();
    auto* d = waitShown<game::RateDialog>();
    ASSERT_NE(d, nullptr);
    tapDialogButton(*d, "CloseButton");
    h.runFor(1.0f);
    // HasKey tells a flag that was never stored from one stored as 0, which GetInt could not.
    EXPECT_FALSE(PlayerPrefs::HasKey("is_game_rated"));
    EXPECT_TRUE(opener.opened().empty());
}

TEST_F(DialogsTest, ThePartDialogShowsItsRecordAndItsFollowButtonNamesTheMap) {
    // The same record goes into the dialog and into the checks, so the map type and the icon are
    // compared with what was handed in.
    const game::PartData part = game::GameInfoManager::shared()->Part_3_Info();
    game::PartCompletedDialog* closedWith = nullptr;
    dialogs().ShowPartCompletedDialog(part, [&](game::PartCompletedDialog* d) { closedWith = d; });
    auto* d = waitShown<game::PartCompletedDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->partData().mapType, game::MapType::MapPart_3);
    EXPECT_EQ(d->locationIcon->sprite(), part.locationIcon);
    EXPECT_TRUE(plat::Log::contains("ANALYTICS part_completed_shown_MapPart_3"));
    tapDialogButton(*d, "FollowButton");
    EXPECT_TRUE(plat::Log::contains("ANALYTICS facebook_clicked_MapPart_3"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{link("links.socialPage")});
    // The follow button also closes the dialog: no close button is tapped, yet the opener is
    // called with this dialog.
    EXPECT_TRUE(h.runUntil([&] { return closedWith == d; }, 120));
}

// One store button with the settings path of its page. The path is resolved through link() in the
// test, so the address itself is not repeated here.
struct PromoCase {
    const char* button;
    const char* link;
};

class PromoDialogTest : public DialogsTest, public ::testing::WithParamInterface<PromoCase> {};

TEST_P(PromoDialogTest, EitherStoreButtonStoresTheFlagAndOpensItsPage) {
    // The promo's opener takes the part dialog type, a base of the promo dialog. The cast at the
    // end converts to that base, so both pointers mean the same object.
    game::PartCompletedDialog* handedBack = nullptr;
    dialogs().ShowLirriPromoDialog([&](game::PartCompletedDialog* d) { handedBack = d; });
    auto* d = waitShown<game::LirriPromoDialog>();
    ASSERT_NE(d, nullptr);
    // The Android store button shows, the iOS one stays hidden.
    EXPECT_TRUE(d->itemsToEnableForAndroid.front()->activeSelf());
    EXPECT_FALSE(d->itemsToEnableForIOS.front()->activeSelf());
    const PromoCase& c = GetParam();
    if (std::string(c.button) == "GooglePlayButton") {
        tapDialogButton(*d, c.button);
    } else {
        // The handler is called straight away instead of through a tap, so the drop-in is given
        // its time first.
        h.runFor(1.1f);
        d->AppStoreBtnClicked(); // its button is hidden on this platform
    }
    EXPECT_EQ(PlayerPrefs::GetInt("facebook_shown_in_pack_menu"), 1);
    EXPECT_EQ(opener.opened(), std::vector<std::string>{link(c.link)});
    ASSERT_TRUE(h.runUntil([&] { return handedBack != nullptr; }, 120));
    EXPECT_EQ(handedBack, static_cast<game::PartCompletedDialog*>(d));
}

// The last argument names each case after its button. Such names must be unique and made of
// letters, digits or underscores, or the test framework rejects them.
INSTANTIATE_TEST_SUITE_P(Stores, PromoDialogTest,
                         ::testing::Values(PromoCase{"GooglePlayButton", "links.siblingStorePageAndroid"},
                                           PromoCase{"AppStoreButton", "links.siblingStorePageIos"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(DialogsTest, ClosingThePromoStoresNothing) {
    dialogs().ShowLirriPromoDialog();
    auto* d = waitShown<game::LirriPromoDialog>();
    ASSERT_NE(d, nullptr);
    tapDialogButton(*d, "CloseButton");
    h.runFor(1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("facebook_shown_in_pack_menu"));
}

TEST_F(DialogsTest, TheFollowButtonOpensTheMakersPage) {
    dialogs().ShowFacebookFollow();
    auto* d = waitShown<game::FacebookFollowDialoge>();
    ASSERT_NE(d, nullptr);
    tapDialogButton(*d, "FollowButton");
    EXPECT_TRUE(plat::Log::contains("ANALYTICS dialog_clicked_facebook loc_number=0"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{link("links.socialPage")});
}

TEST_F(DialogsTest, ASecondNoConnectionMessageStartsAgainFromItsPlace) {
    noConnection->ShowMessage();
    const float origin = noConnection->originYPos;
    // Half a second in, the text has risen from its place; the second message must put it back at
    // once, before another frame runs.
    h.runFor(0.5f);
    EXPECT_GT(noConnection->textPanel->anchoredPosition().y, origin);
    noConnection->ShowMessage();
    EXPECT_FLOAT_EQ(noConnection->textPanel->anchoredPosition().y, origin);
    // From the second call the message lasts between 1.6 and 2.0 s. Had the first call's timing
    // run on, it would have ended at most 1.5 s after the second call, so being active at 1.6 s
    // proves the restart.
    h.runFor(1.6f);
    EXPECT_TRUE(noConnection->gameObject().activeSelf()); // fading
    h.runFor(0.4f);
    EXPECT_FALSE(noConnection->gameObject().activeSelf());
}

} // namespace
