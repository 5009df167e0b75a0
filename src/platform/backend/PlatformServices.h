#pragma once

#include <string>

namespace plat {

class Engine;

struct PlatformServicesOptions {
    // Web requests and links go to recorders that answer nothing (tests); else libcurl and xdg-open.
    bool offline = false;
    // Open the sound device; without one the game runs silent.
    bool audioDevice = true;
    // Preference key under which the chosen language is kept.
    std::string localeKey = "selected_locale";
};

// Installs every headless service of the platform on a fresh engine, in the order they depend on
// each other: settings, preferences, crash keys, clocks, the
// analytics, remote configuration and device-metrics stand-ins, web, asset store, data assets,
// localisation, audio, the collider world, pointer input and the interface's pointer events.
// Drawing is installed by the backend.
void installPlatformServices(Engine& engine, const PlatformServicesOptions& options = {});

} // namespace plat
