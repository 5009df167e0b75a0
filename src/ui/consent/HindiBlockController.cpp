/*
 * Sorts a company's name by length, shows the block meant for that length and hides the other. The
 * name is written into the shown block alone.
 */
#include "ui/consent/HindiBlockController.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "services/UserConsentLanguage.h"

namespace game {

void HindiBlockController::SetCompanyName(const std::string& companyName) {
    // A name of exactly 12 counts as long, one of 11 as short.
    const bool isLong = UserConsentLanguage::Length(companyName) >= kLongNameLength;
    if (shortCompanyNameBlock) {
        shortCompanyNameBlock->setActive(!isLong);
    }
    if (longCompanyNameBlock) {
        longCompanyNameBlock->setActive(isLong);
    }
    plat::Handle<plat::Text>& view = isLong ? longCompanyNameTextView : shortCompanyNameTextView;
    if (view) {
        view->setText(companyName);
    }
}

} // namespace game
