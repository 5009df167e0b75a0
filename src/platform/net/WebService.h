#pragma once

#include "platform/net/UrlOpener.h"
#include "platform/net/WebClient.h"
#include "platform/scene/EngineSystem.h"

#include <memory>

namespace plat {

class Engine;

// The engine's way to the outside web: the client for GET requests and the link opener, both
// replaceable (tests put in the recording ones). engine.system<WebService>().client().get(url)
class WebService : public EngineSystem {
public:
    // Without arguments (or with nulls): the recording client and opener, offline, for tests.
    WebService() : WebService(nullptr, nullptr) {}
    WebService(std::unique_ptr<WebClient> client, std::unique_ptr<UrlOpener> opener);
    // The libcurl client (time-out from the Settings system when installed) and xdg-open.
    static WebService& install(Engine& engine);

    WebClient& client() { return *client_; }
    UrlOpener& opener() { return *opener_; }
    Task<WebResponse> get(const std::string& url) { return client_->get(url); }
    bool openUrl(const std::string& url) { return opener_->open(url); }

    // The old client is destroyed (its worker joined) before this returns. Null is turned away.
    void setClient(std::unique_ptr<WebClient> client);
    void setOpener(std::unique_ptr<UrlOpener> opener);
    template <class T, class... Args>
    T& useClient(Args&&... args);
    template <class T, class... Args>
    T& useOpener(Args&&... args);

    void runPhase(FramePhase phase, Engine& engine) override;

private:
    std::unique_ptr<WebClient> client_;
    std::unique_ptr<UrlOpener> opener_;
};

template <class T, class... Args>
T& WebService::useClient(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    setClient(std::move(c));
    return ref;
}

template <class T, class... Args>
T& WebService::useOpener(Args&&... args) {
    auto o = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *o;
    setOpener(std::move(o));
    return ref;
}

} // namespace plat
