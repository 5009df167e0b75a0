/*
 * Reads the event's end time when created and, in the one shared instance, runs a routine that
 * sends the remaining time to listeners every second until the end has passed.
 */
#include "services/XmasEventTimeManager.h"

#include "core/util/Utils.h"
#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"
#include "platform/time/ClockService.h"

namespace game {

namespace {

plat::DateTime endTimeFrom(const std::string& text) {
    std::optional<plat::DateTime> parsed = plat::DateTime::parseIso8601(text);
    if (!parsed) {
        plat::Log::error("Xmas", "Unreadable seasonal end time \"{}\"; the default is used", text);
        parsed = plat::DateTime::parseIso8601(XmasEventTimeManager::kDefaultEndTime);
    }
    // END_TIME is compared with and subtracted from the local clock, so a time given in UTC has to
    // be converted first.
    return parsed->kind() == plat::DateTime::Kind::Utc ? parsed->toLocal() : *parsed;
}

} // namespace

void XmasEventTimeManager::onCreated() {
    auto* settings = plat::Engine::current().findSystem<plat::Settings>();
    // Set before the duplicate check, so even an instance about to be removed holds a real end
    // time.
    END_TIME =
        endTimeFrom(settings ? settings->getString(kEndTimeSetting, kDefaultEndTime) : kDefaultEndTime);
    if (!shared_) {
        shared_ = this;
    } else if (shared_ != this) {
        plat::Engine::current().destroy(*this);
    }
}

void XmasEventTimeManager::onDestroyed() {
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

void XmasEventTimeManager::onStarted() {
    if (shared_ == this) {
        startRoutine(countdown());
    }
}

plat::DateTime XmasEventTimeManager::localNow() const {
    auto* clock = plat::Engine::current().findSystem<plat::ClockService>();
    return clock ? clock->now() : plat::DateTime::fromUnixSeconds(0, plat::DateTime::Kind::Local);
}

plat::Routine XmasEventTimeManager::countdown() {
    // An event already over at the start sends no tick at all.
    if (IsTimeOver(localNow())) {
        isTicking_ = false;
        co_return;
    }
    isTicking_ = true;
    while (isTicking_) {
        const plat::DateTime now = localNow();
        // Updated before the tick, so a listener that asks isTicking() during the last tick
        // already gets false. That last tick carries a remainder of zero or slightly less, and the
        // loop ends after one more wait.
        isTicking_ = !IsTimeOver(now);
        // The parts are cut toward zero, so the fraction of a second never shows.
        OnTimerTick(Utils::ConvertTimeSpanToHumanReadableTime(END_TIME - now));
        co_await plat::WaitForSeconds{1.0f};
    }
}

} // namespace game
