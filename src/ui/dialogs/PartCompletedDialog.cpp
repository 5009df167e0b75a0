/*
 * Fills the dialog from a PartData and keeps a copy, whose mapType a later Facebook press reports
 * to analytics. SetData therefore has to run before the button is used, and each call to it also
 * logs one showing.
 */
#include "ui/dialogs/PartCompletedDialog.h"

#include "core/texts/LocalExtension.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsHelper.h"
#include "services/OutsideLinks.h"

namespace game {

void PartCompletedDialog::SetData(const PartData& data) {
    _partData = data;
    if (auto* icon = locationIcon.get()) {
        icon->setSprite(data.locationIcon);
    }
    if (auto* t = partOverText.get()) {
        t->setText(LocalExtension::value(data.partOverText));
    }
    if (auto* t = partReadyText.get()) {
        t->setText(LocalExtension::value(data.partReadyText));
    }
    AnalyticsHelper::logPartCompletedDialogShown(data.mapType);
}

void PartCompletedDialog::OnFacebookClicked() {
    OutsideLinks::open(OutsideLinks::SOCIAL_PAGE);
    AnalyticsHelper::logFacebookButtonClicked(_partData.mapType);
    hide();
}

} // namespace game
