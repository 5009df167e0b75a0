/*
 * Makes the engine look connected by swapping in a recording web client that answers the first
 * probe address from the settings, then chooses whether shown ads close themselves.
 */
#include "support/AdsOnline.h"

#include "core/util/Utils.h"
#include "platform/net/RecordingWebClient.h"
#include "platform/net/WebService.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/Settings.h"

namespace test {

void adsOnline(plat::Engine& e, bool closeShownAds) {
    auto& web = e.system<plat::WebService>().useClient<plat::RecordingWebClient>();
    web.respondOk(e.system<plat::Settings>().getStringList(game::Utils::kProbeAddressesSetting).at(0));
    e.system<plat::AdsService>().setAutoClose(closeShownAds);
}

} // namespace test
