#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/sdk/ServiceJournal.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class Engine;
class Settings;

// The ads stand-in. Set-up, loads and shows answer on a later frame. How each slot's loads and
// shows end is scripted by the settings (services.ads.<interstitial|rewarded>: {"load": "loaded" or
// "failed", "errorCode", "errorMessage", "adapterClass", "answerFrames", "answers": false for a load
// that never answers, "show": "reward", "closed" or "failed", "showError"}; services.ads.adapters:
// name to true/false) or by setScript. A shown ad stays on until closeShowing() (the game's stand-in
// ad screen calls it when the player closes it); meanwhile the game is paused, as under a real
// full-screen ad (onAppPaused true on show, false on close, before the ad's own answers). Calls go to
// ads.jsonl without unit ids or keywords.
class AdsService : public EngineSystem {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class ShowOutcome { Reward, Closed, Failed };
    struct Script {
        bool loads = true;
        int errorCode = 3;
        std::string errorMessage = "No fill.";
        std::string adapterClass;
        int answerFrames = 1; // a load answers this many frames later
        bool answers = true;  // false: the load never answers
        ShowOutcome show = ShowOutcome::Reward;
        std::string showError = "The ad could not be shown.";
    };
    struct Request {
        std::vector<std::string> keywords;
        std::map<std::string, std::string> extras;
    };
    struct LoadError {
        int code = 0;
        std::string message;
        std::string adapterClass;
    };
    struct ShowCallbacks {
        std::function<void()> onReward;
        std::function<void()> onClosed;
        std::function<void(const std::string&)> onFailed;
    };
    using AdId = int;
    using Adapters = std::vector<std::pair<std::string, bool>>;

    AdsService(Engine& engine, const Settings* settings);

    void initialize(std::function<void(const Adapters&)> done);
    void setHasUserConsent(bool consent);
    void load(Kind kind, const std::string& unitId, const Request& request,
              std::function<void(std::optional<AdId>, std::optional<LoadError>)> done);
    bool canShow(AdId id) const;
    void show(AdId id, ShowCallbacks callbacks);
    void destroy(AdId id);
    // The player closes the ad on screen: the reward (when scripted), then the close.
    void closeShowing();
    std::optional<Kind> showing() const;
    // For tests that do not drive the ad screen: a shown ad closes itself a frame later.
    void setAutoClose(bool autoClose) { autoClose_ = autoClose; }

    void setScript(Kind kind, Script script) { scripts_[index(kind)] = std::move(script); }
    void setAdapters(Adapters adapters) { adapters_ = std::move(adapters); }
    int loadCount(Kind kind) const { return loads_[index(kind)]; }
    // What the last load of a slot asked for, unit id included (kept in memory only).
    const std::optional<std::pair<std::string, Request>>& lastLoad(Kind kind) const {
        return lastLoad_[index(kind)];
    }
    static const char* name(Kind kind) { return kind == Kind::Rewarded ? "rewarded" : "interstitial"; }

private:
    static std::size_t index(Kind k) { return k == Kind::Rewarded ? 1 : 0; }
    struct Ad {
        Kind kind;
        bool shown = false;
    };

    Engine& engine_;
    ServiceJournal journal_;
    Script scripts_[2];
    int loads_[2] = {0, 0};
    std::optional<std::pair<std::string, Request>> lastLoad_[2];
    Adapters adapters_ = {{"stand-in", true}};
    std::map<AdId, Ad> ads_;
    AdId next_ = 1;
    bool autoClose_ = false;
    std::optional<std::pair<AdId, ShowCallbacks>> showing_;
};

} // namespace plat
