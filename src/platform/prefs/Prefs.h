#pragma once

#include "platform/scene/EngineSystem.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

// The preference store: integers, floats and strings by key, in an SQLite file.
//
// Every set is one committed transaction (WAL, synchronous=FULL), so a kill right after it returns
// keeps the value; save() has nothing left to do. A value keeps its type: reading it as another
// type gives the default. Keys are bound as parameters, so any text is a valid key. The file is
// opened by its absolute path, never read as an SQLite URI.
//
// Only a file that is not ours is moved aside (prefs.db.corrupt-<n>, with its journal, and a log
// line) for a fresh store: not a database, a header SQLite cannot use (a schema format or a write
// version it does not know), failing its integrity check, or holding another schema (a non-empty
// database without our table, or our table in another shape). Two copies of the game starting at
// once on an empty folder both use the one new store. A store that is busy, locked, read-only or
// cannot be opened is left in place: after waiting up to busyWait for it, the run goes on with its
// saved values read into memory. A write that fails (a full disk, a file gone
// read-only) moves the store into memory with the value kept. Either way persistent() turns false
// and the log says so once. Main thread only. Usable on its own or as an engine system
// (engine.system<Prefs>()).
class Prefs : public EngineSystem {
public:
    static constexpr std::string_view kFileName = "prefs.db";

    struct Options {
        // How long another program's lock is waited for, at open and at each write.
        std::chrono::milliseconds busyWait{2000};
    };

    // An empty folder: no file at all, the store lives in memory for the run.
    explicit Prefs(const std::filesystem::path& folder, std::string_view fileName = kFileName);
    Prefs(const std::filesystem::path& folder, std::string_view fileName, Options options);
    ~Prefs() override;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A stored integer beyond an int (not written by setInt) reads as absent, logged once a key.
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
    // False once changes are no longer kept on disk: the file could not be used, or a write failed.
    bool persistent() const { return persistent_; }

private:
    struct Db;
    enum class Type { Int = 0, Float = 1, String = 2 }; // kept beside each value

    enum class Opened { Ok, NotOurs, Unavailable };

    Opened open();
    bool switchToWriteAhead(Db& db) const;
    // Looks at the tables inside one transaction begun by begin; makes ours when create is set.
    Opened checkSchema(Db& db, const char* begin, bool create) const;
    Opened schemaSeen(Db& db, bool create) const;
    static Opened failureOf(const Db& db);    // by the last failure's code
    int headerByte(std::size_t offset) const; // of the file, -1 when it has no full header
    bool moveAside(const std::string& why);
    // A connection that reads the file without changing it, or null.
    std::unique_ptr<Db> readOnly() const;
    // Goes on in memory with the values copied from the file, which is left as it is.
    void keepInMemory(const std::string& why);
    // The store in memory with the rows of the given connection (none when it is null).
    std::unique_ptr<Db> memoryCopy(Db* from) const;
    void notKept(const std::string& why);
    using Stored = std::variant<std::int64_t, double, std::string_view>; // by Type
    void write(std::string_view key, const Stored& value);
    template <class Change>
    void change(const std::string& what, Change run);

    std::filesystem::path file_;
    Options options_;
    std::unique_ptr<Db> db_;
    bool persistent_ = true;
    mutable std::set<std::string, std::less<>> outOfRangeLogged_;
};

} // namespace plat
