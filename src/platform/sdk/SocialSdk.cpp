/*
 * Plays the part of a social-network SDK by journalling the calls made to it and answering init on
 * a later frame through runOnLaterFrame.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/LaterFrame.h"
#include "platform/sdk/Settings.h"

namespace plat {

SocialSdk::SocialSdk(Engine& engine, const Settings* settings)
    : engine_(engine), journal_(engine.config().dataDir, "socialsdk") {
    // Without settings, or when the value is not a boolean, initialises_ keeps its default of
    // true.
    if (settings) {
        if (auto v = settings->value("services.socialSdk.initialises"); v && v->is_boolean()) {
            initialises_ = v->get<bool>();
        }
    }
}

void SocialSdk::init(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) {
    journal_.append({{"call", "init"}});
    onHideGame_ = std::move(onHideGame);
    // The answer is fixed at the call, so a setInitialises made before the later frame counts for
    // the next init.
    const bool ok = initialises_;
    runOnLaterFrame(engine_, [this, ok, done = std::move(onInitialized)] {
        initialized_ = ok;
        if (done) {
            done();
        }
    });
}

void SocialSdk::activateApp() {
    journal_.append({{"call", "activateApp"}});
    ++activations_;
}

void SocialSdk::showOwnScreen(bool shown) {
    journal_.append({{"call", "showOwnScreen"}, {"shown", shown}});
    // The callback hears whether the game shows, which is the opposite of shown.
    if (onHideGame_) {
        onHideGame_(!shown);
    }
}

} // namespace plat
