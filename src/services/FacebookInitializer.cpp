/*
 * Brings up the social SDK when the component is created and reports the app's activation once the
 * SDK is ready. Without an SDK, or when its start fails, a warning is logged and the game goes on.
 */
#include "services/FacebookInitializer.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/sdk/SocialSdk.h"

namespace game {

void FacebookInitializer::onCreated() {
    auto* sdk = engine().findSystem<plat::SocialSdk>();
    if (!sdk) {
        plat::Log::line("Failed to Initialize the Facebook SDK", plat::Log::Level::Warn);
        return;
    }
    // An SDK that is already running is not started again; it is only told of the activation.
    if (sdk->isInitialized()) {
        sdk->activateApp();
        return;
    }
    // The SDK may answer after this component is gone; the handle then gives null and the call is
    // skipped.
    plat::Handle<FacebookInitializer> self(this);
    sdk->init(
        [self] {
            if (FacebookInitializer* f = self.get()) {
                f->InitCallback();
            }
        },
        [self](bool isGameShown) {
            if (FacebookInitializer* f = self.get()) {
                f->OnHideUnity(isGameShown);
            }
        });
}

void FacebookInitializer::InitCallback() {
    auto* sdk = engine().findSystem<plat::SocialSdk>();
    if (sdk && sdk->isInitialized()) {
        sdk->activateApp();
    } else {
        plat::Log::line("Failed to Initialize the Facebook SDK", plat::Log::Level::Warn);
    }
}

void FacebookInitializer::OnHideUnity(bool isGameShown) {
    // Coming back sets the scale to 1, whatever it was before the SDK's screen appeared.
    engine().time().setTimeScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace game
