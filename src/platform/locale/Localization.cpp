/*
 * Chooses the locale in force and serves texts from its string tables, with the fallback locale's
 * tables behind them. initialize() only hands out a task; the work waits for the next Clock phase
 * in runPhase, which loads the list, picks a locale, raises localeInForce and then completes the
 * task. Tables are read from disk once per code into loaded_, which both getString and
 * setSelectedLocale go through. Before initialisation getString gives nothing, and a chosen locale
 * is only kept in requested_.
 */
#include "platform/locale/Localization.h"

#include "platform/assets/JsonFile.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace plat {

namespace {
constexpr const char* kTag = "LOCALE";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Compares codes without caring for case or "_" against "-".
std::string normalised(const std::string& code) {
    std::string s = lower(code);
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}
} // namespace

Localization::Localization(Options options) : options_(std::move(options)) {
    // An explicitly empty fallback would leave the choice of locale without a last resort.
    if (options_.fallbackLocale.empty()) {
        options_.fallbackLocale = kDefaultFallback;
    }
    selected_ = {options_.fallbackLocale, options_.fallbackLocale, options_.fallbackLocale};
}

Localization::Localization(std::filesystem::path folder)
    : Localization(Options{std::move(folder), {}, {}, {}}) {}

void Localization::setPersistence(std::function<std::string()> loadChoice,
                                  std::function<void(const std::string&)> storeChoice) {
    // The loader is consulted only during initialisation, so one set afterwards no longer
    // influences the choice; the store function takes effect from the next setSelectedLocale.
    options_.loadChoice = std::move(loadChoice);
    options_.storeChoice = std::move(storeChoice);
}

std::string Localization::systemLanguageFromEnvironment() {
    // The first variable that is set and not empty decides alone: with LC_ALL=C and
    // LANG=de_DE.UTF-8 the answer is "", not "de-DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) {
            continue;
        }
        std::string s(v);
        s = s.substr(0, s.find_first_of(".@"));
        if (s == "C" || s == "POSIX" || s.empty()) {
            return {};
        }
        std::replace(s.begin(), s.end(), '_', '-');
        return s;
    }
    return {};
}

// ---- initialisation

Task<void> Localization::initialize() {
    // The source is created on the first call and kept, so every call returns a task of the same
    // source. Its presence is also what lets runPhase start the work.
    if (!init_) {
        init_.emplace();
        if (initialized_) {
            init_->setResult();
        }
    }
    return init_->task();
}

void Localization::runPhase(FramePhase phase, Engine& engine) {
    (void)engine;
    if (phase == FramePhase::Clock && init_ && !initialized_) {
        // The order matters: initializeNow sets initialized_ first, so listeners of localeInForce
        // can already read texts, and whoever waits on the task resumes only after the event was
        // raised.
        initializeNow();
        localeInForce.invoke(selected_);
        init_->setResult();
    }
}

// Tries the choice made before initialisation, then the stored one, the system language and the
// fallback; a code that is not offered falls through to the next source. The first two must name a
// listed locale, while the system language may match by language alone, so "de-AT" can pick "de".
void Localization::initializeNow() {
    loadLocaleList();
    const LocaleInfo* pick = nullptr;
    if (!requested_.empty()) {
        pick = findLocale(requested_);
    }
    if (!pick && options_.loadChoice) {
        const std::string stored = options_.loadChoice();
        if (!stored.empty()) {
            pick = findLocale(stored);
            if (!pick) {
                Log::warn(kTag, "the stored locale '{}' is not offered; choosing again", stored);
            }
        }
    }
    if (!pick) {
        const std::string system =
            options_.systemLanguage.empty() ? systemLanguageFromEnvironment() : options_.systemLanguage;
        if (!system.empty()) {
            pick = match(system);
        }
    }
    if (!pick) {
        pick = findLocale(options_.fallbackLocale);
    }
    // Copies the entry, so selected_ does not depend on the pointer into locales_.
    selected_ = *pick; // the fallback is always in the list
    // Both locales are loaded up front, so file errors show up here and later lookups need no disk
    // access. When the two codes are equal, the second call just finds the cached tables.
    tablesOf(options_.fallbackLocale);
    tablesOf(selected_.code);
    initialized_ = true;
    Log::info(kTag, "initialised with locale '{}' ({} available)", selected_.code, locales_.size());
}

// Rebuilds the offered locales in file order and leaves at least the fallback in the list,
// whatever state the file is in.
void Localization::loadLocaleList() {
    locales_.clear();
    const auto path = options_.folder / "locales.json";
    std::string why;
    const std::optional<nlohmann::json> doc = JsonFile::read(path, why);
    if (!doc) {
        Log::error(kTag, "the locale list {} is broken (it {}); only '{}' is offered", path.string(), why,
                   options_.fallbackLocale);
    } else {
        try {
            for (const auto& l : doc->at("locales")) {
                LocaleInfo info{l.at("code").get<std::string>(), l.value("nativeName", std::string()),
                                l.value("displayName", std::string())};
                // findLocale ignores case and separator, so "pt_BR" after "pt-BR" counts as
                // repeated; the first entry stays.
                if (info.code.empty() || findLocale(info.code)) {
                    Log::warn(kTag, "locale list: empty or repeated code '{}' skipped", info.code);
                    continue;
                }
                // The culture data's name wins; the list's stands in where ICU has none.
                if (std::string native = LocaleInfo::nativeNameOf(info.code); !native.empty()) {
                    info.nativeName = std::move(native);
                }
                if (info.nativeName.empty()) {
                    info.nativeName = info.code;
                }
                if (info.displayName.empty()) {
                    info.displayName = info.code;
                }
                locales_.push_back(std::move(info));
            }
        } catch (const std::exception& e) {
            Log::error(kTag, "the locale list {} is broken ({}); only '{}' is offered", path.string(),
                       e.what(), options_.fallbackLocale);
            // One malformed entry discards the whole list, including the good entries read before
            // it, so only the fallback added below remains.
            locales_.clear();
        }
    }
    // Keeps the rule that initializeNow relies on when it dereferences its last pick without a
    // null check.
    if (!findLocale(options_.fallbackLocale)) {
        if (!locales_.empty()) {
            Log::warn(kTag, "the fallback locale '{}' is not in the locale list; added",
                      options_.fallbackLocale);
        }
        std::string native = LocaleInfo::nativeNameOf(options_.fallbackLocale);
        locales_.push_back({options_.fallbackLocale, native.empty() ? options_.fallbackLocale : native,
                            options_.fallbackLocale});
    }
}

// ---- locales

const LocaleInfo* Localization::findLocale(const std::string& code) const {
    // The result points into locales_ and is null when nothing matches; loadLocaleList invalidates
    // it by rebuilding that vector.
    const std::string n = normalised(code);
    auto it = std::find_if(locales_.begin(), locales_.end(),
                           [&](const LocaleInfo& l) { return normalised(l.code) == n; });
    return it == locales_.end() ? nullptr : &*it;
}

const LocaleInfo* Localization::match(const std::string& code) const {
    if (const LocaleInfo* exact = findLocale(code)) {
        return exact;
    }
    const std::string lang = LocaleInfo::languageOf(code);
    // The first entry in list order with the same language wins: for "de-AT", a list of "en",
    // "de-CH", "de" gives "de-CH".
    auto it = std::find_if(locales_.begin(), locales_.end(),
                           [&](const LocaleInfo& l) { return LocaleInfo::languageOf(l.code) == lang; });
    return it == locales_.end() ? nullptr : &*it;
}

int Localization::selectedIndex() const {
    for (std::size_t i = 0; i < locales_.size(); ++i) {
        // An exact comparison is enough because selected_ is a copy of a list entry once
        // initialised; before that the list is empty and the result is -1.
        if (locales_[i].code == selected_.code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Localization::setSelectedLocale(const std::string& code) {
    // The list is not loaded yet, so the code can't be checked: true only means the choice was
    // taken, and it is stored as given. No event is raised here; localeInForce follows from
    // runPhase.
    if (!initialized_) {
        requested_ = code;
        if (options_.storeChoice) {
            options_.storeChoice(code);
        }
        return true;
    }
    const LocaleInfo* info = findLocale(code);
    if (!info) {
        Log::error(kTag, "locale '{}' is not offered; the locale stays '{}'", code, selected_.code);
        return false;
    }
    // Compares the listed spelling, so asking for "EN" while "en" is selected changes, stores and
    // raises nothing.
    if (info->code == selected_.code) {
        return true;
    }
    selected_ = *info;
    // Loaded before the events, so that listeners refreshing their texts find the new tables in
    // place.
    tablesOf(selected_.code);
    if (options_.storeChoice) {
        options_.storeChoice(selected_.code);
    }
    Log::info(kTag, "locale changed to '{}'", selected_.code);
    localeInForce.invoke(selected_);
    localeChanged.invoke(selected_);
    return true;
}

// ---- tables

Localization::Tables Localization::readTables(const std::string& code) {
    Tables tables;
    const auto path = options_.folder / (code + ".json");
    std::string why;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // the read below instead of passing for a locale without tables. The error_code overload
    // reports failures without throwing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        if (code == options_.fallbackLocale) {
            Log::error(kTag, "no string tables for the fallback locale at {}", path.string());
        } else {
            Log::info(kTag, "no string tables for '{}'; its texts come from '{}'", code,
                      options_.fallbackLocale);
        }
        return tables;
    }
    const std::optional<nlohmann::json> doc = JsonFile::read(path, why);
    if (!doc) {
        Log::error(kTag, "the string tables {} are broken (it {}); texts of '{}' come from '{}'",
                   path.string(), why, code, options_.fallbackLocale);
        return tables;
    }
    try {
        for (const auto& [name, entries] : doc->at("tables").items()) {
            // A wrong table or entry is skipped on its own and the rest of the file stays in use;
            // only an exception, such as a missing "tables" key, drops everything.
            if (!entries.is_object()) {
                Log::error(kTag, "{}: table '{}' is not an object; skipped", path.string(), name);
                continue;
            }
            Table& t = tables[name];
            for (const auto& [entry, text] : entries.items()) {
                if (text.is_string()) {
                    t[entry] = text.get<std::string>();
                } else {
                    Log::error(kTag, "{}: '{}/{}' is not a text; skipped", path.string(), name, entry);
                }
            }
        }
    } catch (const std::exception& e) {
        Log::error(kTag, "the string tables {} are broken ({}); texts of '{}' come from '{}'", path.string(),
                   e.what(), code, options_.fallbackLocale);
        tables.clear();
    }
    return tables;
}

// Missing and broken files are cached as empty tables too, so they are reported once and not read
// again. References stay valid while other locales are added, because std::map does not move its
// elements.
const Localization::Tables& Localization::tablesOf(const std::string& code) {
    auto it = loaded_.find(code);
    if (it == loaded_.end()) {
        it = loaded_.emplace(code, readTables(code)).first;
    }
    return it->second;
}

std::optional<std::string> Localization::lookup(const std::string& code, const std::string& table,
                                                const std::string& entry) {
    const Tables& tables = tablesOf(code);
    auto t = tables.find(table);
    if (t == tables.end()) {
        return std::nullopt;
    }
    auto e = t->second.find(entry);
    if (e == t->second.end()) {
        return std::nullopt;
    }
    return e->second;
}

// True only the first time a key is seen.
bool Localization::logOnce(std::string key) {
    return logged_.insert(std::move(key)).second;
}

std::optional<std::string> Localization::getString(const std::string& table, const std::string& entry) {
    if (!initialized_) {
        // One fixed key covers all early requests, so only the first is logged, whichever entry it
        // asks for.
        if (logOnce("\x1f"
                    "uninitialised")) {
            Log::error(kTag, "'{}/{}' asked before the localisation was initialised", table, entry);
        }
        return std::nullopt;
    }
    if (auto text = lookup(selected_.code, table, entry)) {
        return text;
    }
    const std::string& fallback = options_.fallbackLocale;
    const bool isFallback = selected_.code == fallback;
    // When the fallback itself is selected, a second lookup would only repeat the miss above.
    std::optional<std::string> text = isFallback ? std::nullopt : lookup(fallback, table, entry);
    // The separator keeps neighbouring parts apart: table "ab" with entry "c" and table "a" with
    // entry "bc" give different keys.
    if (logOnce(selected_.code + '\x1f' + table + '\x1f' + entry)) {
        if (text) {
            Log::warn(kTag, "'{}/{}' is missing in '{}'; using '{}'", table, entry, selected_.code, fallback);
        } else {
            Log::error(kTag, "'{}/{}' is missing in '{}' and in the fallback '{}'", table, entry,
                       selected_.code, fallback);
        }
    }
    return text;
}

} // namespace plat
