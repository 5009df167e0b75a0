/*
 * Logs the press, opens the social page through OutsideLinks and then hides the dialog.
 */
#include "ui/dialogs/FacebookFollowDialoge.h"

#include "services/AnalyticsHelper.h"
#include "services/OutsideLinks.h"

namespace game {

void FacebookFollowDialoge::OnFacebookClicked() {
    AnalyticsHelper::FacebookDialogeClicked();
    OutsideLinks::open(OutsideLinks::SOCIAL_PAGE);
    hide();
}

} // namespace game
