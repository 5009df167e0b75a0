/*
 * Puts the platform's services on an engine and wires them together. Order matters: settings and
 * preferences come first because later services hold pointers or references to them, and pointer
 * input comes before the interface handler that is set on it. The options choose between recorded
 * and real web access, and whether sound opens a device.
 */
#include "platform/backend/PlatformServices.h"

#include "platform/assets/AssetStore.h"
#include "platform/assets/DataAssets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/PointerInput.h"
#include "platform/locale/Localization.h"
#include "platform/net/WebService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/DeviceMetricsService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/sdk/Settings.h"
#include "platform/time/ClockService.h"
#include "platform/ui/UiEventSystem.h"

namespace plat {

void installPlatformServices(Engine& engine, const PlatformServicesOptions& options) {
    const EngineConfig& cfg = engine.config();
    auto& settings = engine.addSystem<Settings>(Settings::load(cfg.assetsDir));
    auto& prefs = engine.addSystem<Prefs>(cfg.dataDir);
    engine.addSystem<CrashReporter>(cfg.dataDir);
    engine.addSystem<ClockService>();
    engine.addSystem<AnalyticsService>(engine, &settings);
    engine.addSystem<RemoteConfigService>(engine, &settings);
    engine.addSystem<DeviceMetricsService>(engine);
    engine.addSystem<AdsService>(engine, &settings);
    if (options.offline) {
        engine.addSystem<WebService>();
    } else {
        WebService::install(engine);
    }
    auto& store = engine.addSystem<AssetStore>();
    // A missing section, or one that is not an object, leaves the store unconfigured.
    if (auto section = settings.value("assetStore"); section && section->is_object()) {
        store.configure(nlohmann::json::parse(section->dump()));
    }
    engine.addSystem<DataAssets>();
    Localization::Options locale;
    locale.folder = cfg.assetsDir / "locale";
    // Copied, as the callbacks below outlive this call and the options may be a temporary. Prefs
    // is held by reference instead, so it must live as long as the localisation uses it.
    const std::string key = options.localeKey;
    // Gives an empty string when no language has been stored yet.
    locale.loadChoice = [&prefs, key] { return prefs.getString(key, ""); };
    locale.storeChoice = [&prefs, key](const std::string& code) { prefs.setString(key, code); };
    engine.addSystem<Localization>(std::move(locale));
    AudioSystem::Options audio;
    audio.useDevice = options.audioDevice;
    engine.addSystem<AudioSystem>(engine, audio);
    engine.addSystem<PhysicsWorld>(engine);
    auto& input = engine.addSystem<PointerInput>(engine);
    // The interface sees the pointer first; a press it takes never reaches the scene.
    UiEventSystem& ui = UiEventSystem::of(engine);
    // The handler's result tells the pointer input whether the interface took the press. It refers
    // to ui, which must therefore outlive its use here.
    input.setInterfaceHandler([&ui](const PointerState& state) { return ui.process(state); });
}

} // namespace plat
