/*
 * Links a button press to a later hint through two stored keys, checked at the start and whenever
 * the app resumes, so nothing has to be remembered in memory meanwhile.
 */
#include "ui/dialogs/FacebookTest.h"

#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "services/SocialNetworkManager.h"
#include "ui/hints/CollectHintFX.h"

namespace game {

void FacebookTest::OnJoinAndGetHintButtonClicked() {
    PlayerPrefs::SetInt(JOIN_PRESSED, 1);
    if (SocialNetworkManager* social = SocialNetworkManager::Instance()) {
        social->OpenFacebookPage();
    }
}

bool FacebookTest::hintDue() {
    // Only the presence of the keys counts, not their values; once HINT_RECEIVED exists, further
    // presses earn nothing.
    return PlayerPrefs::HasKey(JOIN_PRESSED) && !PlayerPrefs::HasKey(HINT_RECEIVED);
}

void FacebookTest::onStarted() {
    if (hintDue()) {
        GetHint();
    }
}

void FacebookTest::onAppPaused(bool paused) {
    if (!paused && hintDue()) {
        GetHint();
    }
}

void FacebookTest::GetHint() {
    // The key first: a crash inside the grant never grants twice.
    PlayerPrefs::SetInt(HINT_RECEIVED, 1);
    ResourceManager::shared().AddHint(1);
    CollectHintFX::ShowFX(1, nullptr);
}

} // namespace game
