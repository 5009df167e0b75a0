/*
 * Formats countdown texts and answers, as coroutines, whether a stored asset can be loaded now.
 * CanLoadAddressable first asks the asset store how much is left to download and starts the
 * connection probe only when that is more than zero. The probe walks the addresses from the
 * settings one after another, not in parallel.
 */
#include "core/util/Utils.h"

#include "platform/assets/AssetStore.h"
#include "platform/log/Log.h"
#include "platform/net/WebService.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"

#include <cstdint>
#include <vector>

namespace game {

namespace {
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}
} // namespace

std::string Utils::ConvertSecondsToHumanReadableTime(int secondsCount, bool showHours, bool showMinutes) {
    const int hours = secondsCount / 3600;
    // 35999 seconds is 09:59:59, the last value whose hour has one digit.
    const std::string hoursText = (secondsCount <= 35999 ? "0" : "") + std::to_string(hours);
    const int rest = secondsCount % 3600;
    // rest / 60 has one digit exactly while rest is under 600: 3725 seconds leaves rest 125, which
    // gives "02".
    const std::string minutesText = (rest < 600 ? "0" : "") + std::to_string(rest / 60);
    const int seconds = rest % 60;
    const std::string secondsText = (seconds <= 9 ? "0" : "") + std::to_string(seconds);
    if (!showHours) {
        // The hours are dropped, not added to the minutes: 3725 gives "02:05".
        return minutesText + ":" + secondsText;
    }
    if (showMinutes) {
        return hoursText + ":" + minutesText + ":" + secondsText;
    }
    return secondsText;
}

std::string Utils::ConvertTimeSpanToHumanReadableTime(plat::TimeSpan span) {
    const std::string clock =
        twoDigits(span.hours()) + ":" + twoDigits(span.minutes()) + ":" + twoDigits(span.seconds());
    // The text has four fields only when there are whole days, as in "01:02:00:00", and three
    // otherwise.
    if (span.days() != 0) {
        return twoDigits(span.days()) + ":" + clock;
    }
    return clock;
}

plat::Task<bool> Utils::CheckInternetConnectionAsync() {
    plat::Engine& engine = plat::Engine::current();
    const std::vector<std::string> addresses =
        engine.system<plat::Settings>().getStringList(kProbeAddressesSetting);
    plat::WebService& web = engine.system<plat::WebService>();
    for (const std::string& address : addresses) {
        bool reached = false;
        // A request that throws a standard exception is logged and counts as not reached, so the
        // next address still gets its turn. An empty address list gives false without a request.
        try {
            plat::Task<plat::WebResponse> request = web.get(address);
            plat::WebResponse response = co_await request;
            reached = response.success;
        } catch (const std::exception& e) {
            plat::Log::line(std::string("Web request error: ") + e.what());
        }
        if (reached) {
            co_return true;
        }
    }
    co_return false;
}

plat::Task<bool> Utils::CanLoadAddressable(std::string key) {
    plat::Task<std::int64_t> sizeQuery =
        plat::Engine::current().system<plat::AssetStore>().getDownloadSizeAsync(key);
    const std::int64_t size = co_await sizeQuery;
    if (size <= 0) {
        co_return true;
    }
    plat::Task<bool> probe = CheckInternetConnectionAsync();
    const bool online = co_await probe;
    co_return online;
}

} // namespace game
