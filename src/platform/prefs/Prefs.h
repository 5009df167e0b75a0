#pragma once

#include "platform/scene/EngineSystem.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

// The preference store: integers, floats and strings by key, in an SQLite file.
//
// Every set is one committed transaction (WAL, synchronous=FULL), so a kill right after it returns
// keeps the value; save() has nothing left to do. A value keeps its type: reading it as another
// type gives the default. A file that cannot be opened, is not a database or fails its integrity
// check is renamed aside (prefs.db.corrupt-<n>) with a log line and a fresh store starts; should
// even that fail, the store lives in memory for the run. Keys are bound as parameters, so any text
// is a valid key. Main thread only. Usable on its own or as an engine system
// (engine.system<Prefs>()).
class Prefs : public EngineSystem {
public:
    static constexpr std::string_view kFileName = "prefs.db";

    explicit Prefs(const std::filesystem::path& folder, std::string_view fileName = kFileName);
    ~Prefs() override;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value); // NaN and infinities are turned away
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    void save() {} // each set is already committed

    const std::filesystem::path& file() const { return file_; }
    // False when the file could not be used and the values live in memory only.
    bool persistent() const { return persistent_; }

private:
    struct Db;
    enum class Type { Int = 0, Float = 1, String = 2 }; // kept beside each value

    bool open(const std::filesystem::path& path);
    void moveAside(const std::string& why);
    using Stored = std::variant<std::int64_t, double, std::string_view>; // by Type
    void write(std::string_view key, const Stored& value);

    std::filesystem::path file_;
    std::unique_ptr<Db> db_;
    bool persistent_ = true;
};

} // namespace plat
