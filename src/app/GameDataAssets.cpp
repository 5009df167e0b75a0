/*
 * Registers factories for the game's shared data objects under fixed names, so that code asking
 * the data asset system for a name and type can be given a filled object. The sound sets look
 * their clips up through the audio system, and the consent objects are made from the settings and
 * from the game's data folder. All lookups sit inside the factories, so registering reads no clip,
 * setting or text.
 */
#include "app/GameDataAssets.h"

#include "data/SoundsData.h"
#include "platform/assets/DataAssets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"
#include "services/UserConsentLocalization.h"
#include "services/UserConsentSettings.h"
#include "ui/consent/GDPRWindowController.h"

#include <memory>

namespace game {

namespace {
// Without an audio system the result is an empty clip reference, so a sound set can still be
// built.
plat::AudioClipRef clipNamed(plat::Engine& engine, const char* name) {
    auto* audio = engine.findSystem<plat::AudioSystem>();
    return audio ? audio->clip(name) : plat::AudioClipRef{};
}

// Works for any sound type with a clip member; its other members keep their defaults.
template <class S>
S sound(plat::Engine& engine, const char* name) {
    S s;
    s.clip = clipNamed(engine, name);
    return s;
}
} // namespace

void registerGameDataAssets(plat::Engine& engine) {
    auto* assets = engine.findSystem<plat::DataAssets>();
    if (!assets) {
        return;
    }
    // The factories outlive this call, so they hold a copy of this pointer, and the engine has to
    // live as long as they can be called.
    plat::Engine* e = &engine;
    assets->registerAsset<SFXData>("LocSFXData", [e] {
        auto data = std::make_shared<SFXData>();
        data->paperCrumpledSound = clipNamed(*e, "paperCrumpledSound");
        data->doorOpen = clipNamed(*e, "doorOpen");
        data->shortCircuit = clipNamed(*e, "shortCircuit");
        data->keyPick = clipNamed(*e, "keyPick");
        data->portalOpenSound = clipNamed(*e, "portalOpenSound");
        return data;
    });
    assets->registerAsset<SoundsData>("UIAndCommonSounds", [e] {
        auto data = std::make_shared<SoundsData>();
        data->mapIconUnlocked = clipNamed(*e, "mapIconUnlocked");
        data->found = sound<SoundCommon>(*e, "found");
        data->wrongClicked = sound<SoundCommon>(*e, "wrongClicked");
        data->justClicked = sound<SoundCommon>(*e, "justClicked");
        data->swiped = sound<SoundCommon>(*e, "swiped");
        data->itemPickBeforeDragSound = sound<SoundCommon>(*e, "itemPickBeforeDragSound");
        data->itemDropAfterDragSound = sound<SoundCommon>(*e, "itemDropAfterDragSound");
        data->lockerOpen = sound<SoundLocation>(*e, "lockerOpen");
        return data;
    });
    assets->registerAsset<UserConsentSettings>("UserConsentSettings", [e] {
        auto settings = UserConsentSettings::fromSettings(e->findSystem<plat::Settings>());
        settings->popupPrefab = [](plat::Engine& engine) -> IConsentWindow& {
            return GDPRWindowController::build(engine);
        };
        return settings;
    });
    assets->registerAsset<UserConsentLocalization>("UserConsentLocalization", [e] {
        auto texts = UserConsentLocalization::load(e->config().assetsDir);
        // Run here by hand, before the object is handed out, so whoever asks for the texts gets
        // them already enabled.
        texts->onEnabled();
        return texts;
    });
}

} // namespace game
