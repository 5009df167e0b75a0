/*
 * Runs each input through the localization system twice: as the English table beside the shipped
 * locale list, then as the locale list beside the shipped English table. The initializer has to
 * run first, because it makes both scratch folders and copies in the shipped half of each pair.
 * Every run then overwrites only the other half.
 */
#include "BuildPaths.h"
#include "FuzzInput.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"

// The input as the string tables of the fallback locale, then as the list of locales.
namespace {

const std::filesystem::path& shipped() {
    static const std::filesystem::path folder = std::filesystem::path(GAME_ASSETS_DIR) / "locale";
    return folder;
}

void readFolder(const std::filesystem::path& folder) {
    plat::EngineConfig cfg;
    plat::Engine engine(cfg);
    plat::Localization::Options o;
    o.folder = folder;
    o.systemLanguage = "de-DE";
    auto& loc = engine.addSystem<plat::Localization>(std::move(o));
    (void)loc.initialize();
    engine.step(1.0f / 60.0f);
    (void)loc.getString("Dialogs", "error_info");
    (void)loc.getString("", "");
    // When the list is the fuzzed half, the codes come from the input, so selection also meets
    // locales that have no table in the folder.
    for (const auto& l : loc.availableLocales()) {
        loc.setSelectedLocale(l.code);
        (void)loc.getString("Dialogs", "button_ok");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* part : {"tables", "list"}) {
        std::filesystem::create_directories(fuzz::scratch() / part);
    }
    // copy_file throws if the target exists; the scratch folder is named after the process and
    // removed at exit.
    std::filesystem::copy_file(shipped() / "locales.json", fuzz::scratch() / "tables" / "locales.json");
    std::filesystem::copy_file(shipped() / "en.json", fuzz::scratch() / "list" / "en.json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeFile(fuzz::scratch() / "tables" / "en.json", fuzz::text(data, size));
    readFolder(fuzz::scratch() / "tables");
    fuzz::writeFile(fuzz::scratch() / "list" / "locales.json", fuzz::text(data, size));
    readFolder(fuzz::scratch() / "list");
    return 0;
}
