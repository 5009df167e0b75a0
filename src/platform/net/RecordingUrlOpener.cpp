/*
 * Stands in for a browser: a link that passes isWebUrl is appended to a list in call order,
 * duplicates included, and nothing is launched.
 */
#include "platform/net/RecordingUrlOpener.h"

#include "platform/log/Log.h"
#include "platform/net/WebUrl.h"

namespace plat {

bool RecordingUrlOpener::open(const std::string& url) {
    if (!isWebUrl(url)) {
        Log::warn("URL", "refused to open '{}': only http and https links are opened", url);
        return false;
    }
    Log::info("URL", "opening {}", url);
    opened_.push_back(url);
    return true;
}

} // namespace plat
