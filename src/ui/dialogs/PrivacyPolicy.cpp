#include "ui/dialogs/PrivacyPolicy.h"

#include "platform/log/Log.h"
#include "ui/dialogs/OutsideLinks.h"

namespace game {

void PrivacyPolicy::show() {
    // The consent package has no reopening of its window yet: the page it links to stands in.
    if (!OutsideLinks::open(PRIVACY_PAGE)) {
        plat::Log::line("SETTINGS__ no privacy page to open");
    }
}

} // namespace game
