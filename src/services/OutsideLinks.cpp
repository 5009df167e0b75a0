/*
 * Resolves a setting path to a link and hands it to the web service, or logs the path and returns
 * false if either is unavailable.
 */
#include "services/OutsideLinks.h"

#include "platform/log/Log.h"
#include "platform/net/WebService.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"

#include <string>

namespace game {

bool OutsideLinks::open(std::string_view settingPath) {
    plat::Engine& engine = plat::Engine::current();
    auto* settings = engine.findSystem<plat::Settings>();
    auto* web = engine.findSystem<plat::WebService>();
    const std::string url = settings ? settings->getString(settingPath) : std::string();
    if (url.empty() || !web) {
        plat::Log::line("LINK__ cannot open " + std::string(settingPath));
        return false;
    }
    // From here on the result is the opener's own answer.
    return web->openUrl(url);
}

} // namespace game
