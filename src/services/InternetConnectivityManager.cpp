/*
 * Probes the internet in an endless routine and hands each result to setState, which fires the
 * action only when the result differs from the stored one. The routine starts on the registered
 * instance alone, so a duplicate does not probe.
 */
#include "services/InternetConnectivityManager.h"

#include "core/hub/HubCopy.h"
#include "core/util/ExceptionMessage.h"
#include "core/util/Utils.h"
#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"

namespace game {

void InternetConnectivityManager::onCreated() {
    registerKeptHub(shared_, *this);
}

void InternetConnectivityManager::onDestroyed() {
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

void InternetConnectivityManager::onStarted() {
    if (shared_ == this) {
        startRoutine(watch());
    }
}

void InternetConnectivityManager::setState(bool connected) {
    // isConnected_ starts as false, so a failed first probe announces nothing, while a successful
    // one fires true.
    if (connected == isConnected_) {
        return;
    }
    isConnected_ = connected;
    OnConnectedToInternet(connected);
}

plat::Routine InternetConnectivityManager::watch() {
    for (;;) {
        plat::Task<bool> probe = Utils::CheckInternetConnectionAsync();
        co_await probe;
        if (probe.isFaulted()) {
            // The probe handles its own request errors; anything else ends the watch.
            plat::Log::error("Connectivity", "Unhandled error in the connectivity watch: {}",
                             exceptionMessage(probe.error()));
            co_return;
        }
        setState(probe.result());
        // The interval is read again on each round: 6000 gives a pause of 6 s.
        co_await plat::WaitForSeconds{static_cast<float>(waitInterval) / 1000.0f};
    }
}

} // namespace game
