/*
 * Asks for consent once and remembers the answer in the preferences. HandleGdpr either confirms at
 * once, when an answer is stored, or lets ShowGdprScreen build the window and attach the callbacks
 * to it. Accepting stores the answer, updates the manager's flags and destroys the window. The
 * manager lives in a slot owned by the current engine, and its settings and texts are fetched
 * once, in the constructor.
 */
#include "services/UserConsentManager.h"

#include "platform/assets/DataAssets.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "services/IConsentWindow.h"
#include "services/UserConsentLocalization.h"
#include "services/UserConsentSettings.h"

#include <fmt/format.h>

namespace game {

namespace {

// The engine owns its manager, so every engine (and test) starts from its own stored answer.
struct ConsentManagerSlot : plat::EngineSystem {
    std::unique_ptr<UserConsentManager> manager;
};

// Adds the slot to the current engine on first use; later calls on that engine find the same one.
ConsentManagerSlot& slot() {
    plat::Engine& e = plat::Engine::current();
    if (auto* s = e.findSystem<ConsentManagerSlot>()) {
        return *s;
    }
    return e.addSystem<ConsentManagerSlot>();
}

plat::Prefs* prefs() {
    return plat::Engine::current().findSystem<plat::Prefs>();
}

template <class T>
std::shared_ptr<T> dataAsset(const char* name) {
    auto* assets = plat::Engine::current().findSystem<plat::DataAssets>();
    // Null when there is no asset system or no asset of that name. ShowGdprScreen checks for this
    // before it uses either asset.
    return assets && assets->has(name) ? assets->load<T>(name) : nullptr;
}

} // namespace

UserConsentManager::UserConsentManager() {
    _userConsentSettings = dataAsset<UserConsentSettings>("UserConsentSettings");
    _userConsentLocalization = dataAsset<UserConsentLocalization>("UserConsentLocalization");
    plat::Prefs* p = prefs();
    // Only the presence of the key counts here, whereas HasUserConsent looks at its value. Without
    // preferences the player counts as not yet asked.
    _noAnsweredBefore = !p || !p->hasKey(kConsentKey);
    plat::Log::line(fmt::format("[Quenmar User Consent Manager] {}.{} version initialized!\nGDPR answer was "
                                "received: {}.",
                                kVersionMajor, kVersionMinor, _noAnsweredBefore ? "False" : "True"));
}

UserConsentManager::~UserConsentManager() = default;

UserConsentManager& UserConsentManager::Instance() {
    ConsentManagerSlot& s = slot();
    if (!s.manager) {
        s.manager = std::make_unique<UserConsentManager>();
    }
    return *s.manager;
}

void UserConsentManager::SetInstance(std::unique_ptr<UserConsentManager> manager) {
    // The previous manager is destroyed here, so references obtained from Instance() before this
    // call must not be used again. After null, the next Instance() makes a new manager.
    slot().manager = std::move(manager);
}

bool UserConsentManager::HasUserConsent() {
    plat::Prefs* p = prefs();
    return p && p->getInt(kConsentKey, 0) > 0;
}

void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
    _hasUserConsent = HasUserConsent();
    if (_noAnsweredBefore) {
        ShowGdprScreen(std::move(onConfirmed), false);
    } else if (onConfirmed) {
        onConfirmed();
    }
}

void UserConsentManager::ShowGdprWithoutConsent() {
    ShowGdprScreen(nullptr, true);
}

void UserConsentManager::ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent) {
    if (!_userConsentSettings || !_userConsentLocalization || !_userConsentSettings->PopupPrefab()) {
        // Without the window the game could never start: go on as if nothing were answered.
        plat::Log::error("Consent", "[Quenmar User Consent Manager] The consent window is missing");
        // Nothing is stored on this path, so a later HandleGdpr will try to ask again.
        if (onConfirmed) {
            onConfirmed();
        }
        return;
    }
    plat::Engine& engine = plat::Engine::current();
    IConsentWindow& window = _userConsentSettings->PopupPrefab()(engine);
    const UserConsentSettings& settings = *_userConsentSettings;
    const UserConsentLanguage& language = _userConsentLocalization->current();
    // A handle instead of a reference: accept runs on a later press and has to notice if the
    // window is already gone.
    plat::Handle<plat::GameObject> windowObject(&window.windowObject());
    // Captures this, so the manager must outlive the window's button.
    auto accept = [this, ignoreConsent, windowObject] {
        // A window opened by ShowGdprWithoutConsent only closes on accept; the stored answer and
        // the flags stay as they were.
        if (!ignoreConsent) {
            if (plat::Prefs* p = prefs()) {
                p->setInt(kConsentKey, 1); // committed at once
            }
            _hasUserConsent = true;
            _noAnsweredBefore = false;
        }
        if (windowObject) {
            plat::Engine::current().destroy(*windowObject);
        }
    };
    window.Initialize(accept, language.Header(), language.Description(settings.CompanyName()),
                      language.Terms(), language.Privacy(), settings.TermsLink(), settings.PrivacyLink(),
                      language.Accept(), language.isHindi(), language.goesOverflow(), language.isThai(),
                      settings.CompanyName(), settings.CompanyLogo(),
                      _userConsentLocalization->currentLanguage);
    // Added after Initialize, which has already been given accept, the callback that stores the
    // answer.
    if (onConfirmed) {
        window.AddOnClickListener(std::move(onConfirmed));
    }
}

} // namespace game
