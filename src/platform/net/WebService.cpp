/*
 * Owns one web client and one link opener and keeps both pointers non-null between calls, because
 * client() and opener() dereference them unchecked: the constructor replaces nulls and the setters
 * refuse them. install() wires up the pair that reaches the real network and browser, and the
 * end-of-frame phase polls the opener.
 */
#include "platform/net/WebService.h"

#include "platform/log/Log.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/net/RecordingWebClient.h"
#include "platform/net/SystemUrlOpener.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"

namespace plat {

WebService::WebService(std::unique_ptr<WebClient> client, std::unique_ptr<UrlOpener> opener)
    : client_(client ? std::move(client) : std::make_unique<RecordingWebClient>()),
      opener_(opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>()) {}

WebService& WebService::install(Engine& engine) {
    CurlWebClient::Options options;
    // The time-out is read once, here, so Settings has to be in the engine before install() to
    // count; without it the default of 10 seconds stays.
    if (const auto* settings = engine.findSystem<Settings>()) {
        options = CurlWebClient::Options::fromSettings(*settings);
    }
    return engine.addSystem<WebService>(std::make_unique<CurlWebClient>(engine.tasks(), options),
                                        std::make_unique<SystemUrlOpener>());
}

void WebService::runPhase(FramePhase phase, Engine&) {
    if (phase == FramePhase::EndFrame) {
        opener_->poll();
    }
}

void WebService::setClient(std::unique_ptr<WebClient> client) {
    if (!client) {
        Log::warn("WEB", "an empty web client was turned away");
        return;
    }
    // With the assignment alone, the new client would already be in place while the old one's
    // destructor runs.
    client_.reset();
    client_ = std::move(client);
}

void WebService::setOpener(std::unique_ptr<UrlOpener> opener) {
    if (!opener) {
        Log::warn("URL", "an empty link opener was turned away");
        return;
    }
    opener_ = std::move(opener);
}

} // namespace plat
