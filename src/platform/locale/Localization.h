#pragma once

#include "platform/locale/LocaleInfo.h"
#include "platform/routine/Task.h"
#include "platform/scene/Action.h"
#include "platform/scene/EngineSystem.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace plat {

// The game's string tables per locale, the selected locale (stored through the persistence
// given at construction) and the locale-changed event.
//
// Files in the folder (by default assets/locale/):
//   locales.json   {"locales": [{"code": "en", "nativeName": "English", "displayName": "English (en)"}, ...]}
//                  the available locales in the order the language chooser lists them; the
//                  native name comes from ICU, the list's stands in where ICU has none
//   <code>.json    {"tables": {"TableName": {"entry": "text", ...}, ...}}
// A locale may have no table file: its texts come from the fallback locale ("en"). A broken file
// is logged and treated as empty, so its texts fall back too; a missing entry is logged once per
// locale, table and entry and read from the fallback locale.
//
// The first choice of locale: the stored one, else the system language, else the fallback.
class Localization : public EngineSystem {
public:
    static constexpr const char* kDefaultFallback = "en";

    struct Options {
        std::filesystem::path folder;                        // locales.json and the tables
        std::function<std::string()> loadChoice;             // the stored code, "" when none
        std::function<void(const std::string&)> storeChoice; // called when the player picks one
        std::string systemLanguage;                          // "": from the environment
        std::string fallbackLocale = kDefaultFallback;
    };

    explicit Localization(Options options);
    explicit Localization(std::filesystem::path folder);

    // Reads the locale list and the selected locale's tables on the next frame; the same task for
    // every call. Until then no text is given.
    Task<void> initialize();
    bool isInitialized() const { return initialized_; }

    const std::vector<LocaleInfo>& availableLocales() const { return locales_; }
    const LocaleInfo* findLocale(const std::string& code) const;
    // Before initialisation: the fallback locale.
    const LocaleInfo& selectedLocale() const { return selected_; }
    int selectedIndex() const;
    const std::string& fallbackLocale() const { return options_.fallbackLocale; }

    // Selects an available locale, stores the choice and raises localeChanged (once the texts of
    // the new locale are readable). An unknown code is logged and changes nothing; selecting the
    // current locale again does nothing. Before initialisation the choice is kept for it.
    bool setSelectedLocale(const std::string& code);
    Action<const LocaleInfo&> localeChanged;
    // The locale in force: raised once the initialisation chose it, then with every change.
    Action<const LocaleInfo&> localeInForce;

    // The entry's text in the selected locale, else in the fallback locale, else nothing.
    std::optional<std::string> getString(const std::string& table, const std::string& entry);

    void setPersistence(std::function<std::string()> loadChoice,
                        std::function<void(const std::string&)> storeChoice);
    // "de-DE" from LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8"); "" when unset or "C".
    static std::string systemLanguageFromEnvironment();

    void runPhase(FramePhase phase, Engine& engine) override;

private:
    using Table = std::map<std::string, std::string>;
    using Tables = std::map<std::string, Table>;

    void initializeNow();
    void loadLocaleList();
    const Tables& tablesOf(const std::string& code);
    Tables readTables(const std::string& code);
    const LocaleInfo* match(const std::string& code) const; // exact, then by language
    std::optional<std::string> lookup(const std::string& code, const std::string& table,
                                      const std::string& entry);
    bool logOnce(std::string key);

    Options options_;
    std::vector<LocaleInfo> locales_;
    LocaleInfo selected_;
    std::map<std::string, Tables> loaded_;
    std::set<std::string> logged_;
    std::string requested_; // a choice made before initialisation
    std::optional<TaskSource<void>> init_;
    bool initialized_ = false;
};

} // namespace plat
