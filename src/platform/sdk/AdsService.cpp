/*
 * Plays the part of an ad network by journaling calls and answering through callbacks queued for a
 * later frame, with outcomes taken from a script per ad kind. A successful load creates an entry
 * under a new id, and show and canShow look ads up by that id until destroy removes it. A show
 * that does not fail parks its callbacks and pauses the engine; closeShowing resumes it and queues
 * the answers.
 */
#include "platform/sdk/AdsService.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/LaterFrame.h"
#include "platform/sdk/Settings.h"

#include <algorithm>

namespace plat {

namespace {

// Missing keys keep the defaults of Script. Unrecognized words fall to the good outcome: any
// "load" but "failed" loads, and any "show" but "closed" or "failed" rewards.
AdsService::Script scriptFrom(const Settings& s, const std::string& slot) {
    AdsService::Script script;
    const std::string base = "services.ads." + slot + ".";
    script.loads = s.getString(base + "load", "loaded") != "failed";
    script.errorCode = static_cast<int>(s.getInt(base + "errorCode", script.errorCode));
    script.errorMessage = s.getString(base + "errorMessage", script.errorMessage);
    script.adapterClass = s.getString(base + "adapterClass", "");
    script.answerFrames = std::max(1, static_cast<int>(s.getInt(base + "answerFrames", script.answerFrames)));
    script.answers = s.getBool(base + "answers", true);
    const std::string show = s.getString(base + "show", "reward");
    script.show = show == "closed"   ? AdsService::ShowOutcome::Closed
                  : show == "failed" ? AdsService::ShowOutcome::Failed
                                     : AdsService::ShowOutcome::Reward;
    script.showError = s.getString(base + "showError", script.showError);
    return script;
}

} // namespace

AdsService::AdsService(Engine& engine, const Settings* settings)
    : engine_(engine), journal_(engine.config().dataDir, "ads") {
    if (!settings) {
        return;
    }
    for (Kind k : {Kind::Interstitial, Kind::Rewarded}) {
        if (settings->has(std::string("services.ads.") + name(k))) {
            scripts_[index(k)] = scriptFrom(*settings, name(k));
        }
    }
    if (auto a = settings->value("services.ads.adapters"); a && a->is_object()) {
        // A configured object replaces the built-in list rather than adding to it. An adapter
        // whose value is not a boolean counts as not ready.
        adapters_.clear();
        for (const auto& [n, ready] : a->items()) {
            adapters_.emplace_back(n, ready.is_boolean() && ready.get<bool>());
        }
    }
}

void AdsService::initialize(std::function<void(const Adapters&)> done) {
    journal_.append({{"call", "initialize"}});
    // The adapter list is read when the answer runs, so a setAdapters call made in between still
    // shows up in it.
    runOnLaterFrame(engine_, [this, done = std::move(done)] {
        if (done) {
            done(adapters_);
        }
    });
}

void AdsService::setHasUserConsent(bool consent) {
    journal_.append({{"call", "setHasUserConsent"}, {"consent", consent}});
}

void AdsService::load(Kind kind, const std::string& unitId, const Request& request,
                      std::function<void(std::optional<AdId>, std::optional<LoadError>)> done) {
    nlohmann::ordered_json extras = request.extras;
    journal_.append({{"call", "load"},
                     {"slot", name(kind)},
                     {"unitIdGiven", !unitId.empty()},
                     {"keywords", request.keywords.size()},
                     {"extras", extras}});
    ++loads_[index(kind)];
    lastLoad_[index(kind)] = std::make_pair(unitId, request);
    // Copied at the time of the call, so a later setScript does not alter a load already under
    // way. The count and last request above are recorded even for a load that never answers.
    const Script script = scripts_[index(kind)];
    if (!script.answers) {
        return;
    }
    runOnLaterFrame(
        engine_,
        [this, kind, script, done = std::move(done)] {
            if (!script.loads) {
                if (done) {
                    done(std::nullopt, LoadError{script.errorCode, script.errorMessage, script.adapterClass});
                }
                return;
            }
            // Ids are handed out only when a load succeeds, so failed loads use none up.
            const AdId id = next_++;
            ads_.emplace(id, Ad{kind});
            if (done) {
                done(id, std::nullopt);
            }
        },
        std::max(1, script.answerFrames));
}

bool AdsService::canShow(AdId id) const {
    auto it = ads_.find(id);
    return it != ads_.end() && !it->second.shown;
}

void AdsService::show(AdId id, ShowCallbacks callbacks) {
    auto it = ads_.find(id);
    if (it == ads_.end()) {
        return;
    }
    journal_.append({{"call", "show"}, {"slot", name(it->second.kind)}});
    // Marked before the outcome is looked at, so an ad whose show fails is spent too and canShow
    // turns false.
    it->second.shown = true;
    const Script& script = scripts_[index(it->second.kind)];
    if (script.show == ShowOutcome::Failed) {
        // A failed show never covers the game, so it neither pauses the engine nor sets showing_.
        runOnLaterFrame(engine_, [message = script.showError, onFailed = std::move(callbacks.onFailed)] {
            if (onFailed) {
                onFailed(message);
            }
        });
        return;
    }
    showing_ = std::make_pair(id, std::move(callbacks));
    // A full-screen ad covers the game as another app would: the game is paused until it closes.
    engine_.pause(true);
    if (autoClose_) {
        runOnLaterFrame(engine_, [this, id] {
            // By the time this runs the ad may have been closed by hand and another put up;
            // comparing ids keeps that one open.
            if (showing_ && showing_->first == id) {
                closeShowing();
            }
        });
    }
}

void AdsService::destroy(AdId id) {
    ads_.erase(id);
}

std::optional<AdsService::Kind> AdsService::showing() const {
    if (!showing_) {
        return std::nullopt;
    }
    auto it = ads_.find(showing_->first);
    return it == ads_.end() ? std::nullopt : std::optional<Kind>(it->second.kind);
}

void AdsService::closeShowing() {
    if (!showing_) {
        return;
    }
    // The state is emptied before the engine resumes, so code run by the resume finds no ad on
    // screen and a repeated close does nothing.
    auto [id, callbacks] = std::move(*showing_);
    showing_.reset();
    auto it = ads_.find(id);
    // The reward is decided by the script as it stands at closing, and an ad destroyed while on
    // screen earns none. Its onClosed still runs.
    const bool reward = it != ads_.end() && scripts_[index(it->second.kind)].show == ShowOutcome::Reward;
    journal_.append({{"call", "closed"}, {"reward", reward}});
    engine_.pause(false);
    runOnLaterFrame(engine_, [reward, callbacks = std::move(callbacks)] {
        if (reward && callbacks.onReward) {
            callbacks.onReward();
        }
        if (callbacks.onClosed) {
            callbacks.onClosed();
        }
    });
}

} // namespace plat
