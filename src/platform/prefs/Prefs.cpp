#include "platform/prefs/Prefs.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace plat {

namespace {
constexpr const char* kTag = "PREFS";
} // namespace

// The connection and its prepared statements; finalised before the connection closes.
struct Prefs::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* delAll = nullptr;
    std::string error;

    ~Db() {
        for (sqlite3_stmt* s : {get, set, has, del, delAll}) {
            sqlite3_finalize(s);
        }
        sqlite3_close_v2(handle);
    }

    std::string lastError() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

    // Runs a statement and collects the first column of its rows; false with error set on failure.
    bool query(const char* sql, std::vector<std::string>* rows = nullptr) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            error = lastError();
            return false;
        }
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (rows) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                rows->emplace_back(text ? text : "");
            }
        }
        if (rc != SQLITE_DONE) {
            error = lastError();
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

    bool prepare(const char* sql, sqlite3_stmt** out) {
        if (sqlite3_prepare_v2(handle, sql, -1, out, nullptr) != SQLITE_OK) {
            error = lastError();
            return false;
        }
        return true;
    }

    // Runs a prepared write to its end and clears its bindings; false on failure.
    bool run(sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            error = lastError();
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }
};

namespace {

void bindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Resets a read statement however the caller leaves.
struct ReadGuard {
    sqlite3_stmt* stmt;
    ~ReadGuard() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace

Prefs::Prefs(const std::filesystem::path& folder, std::string_view fileName) : file_(folder / fileName) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (open(file_)) {
        return;
    }
    const std::string why = db_ ? db_->error : "cannot open";
    db_.reset(); // the file must be closed before it is renamed
    moveAside(why);
    if (open(file_)) {
        return;
    }
    Log::error(kTag, "the preference file {} cannot be used ({}); values are kept in memory for this run",
               file_.string(), db_ ? db_->error : "cannot open");
    db_.reset();
    persistent_ = false;
    if (!open(":memory:")) {
        Log::error(kTag, "not even an in-memory store could be opened; nothing will be kept");
        db_.reset();
    }
}

Prefs::~Prefs() = default;

bool Prefs::open(const std::filesystem::path& path) {
    db_ = std::make_unique<Db>();
    Db& db = *db_;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &db.handle, flags, nullptr) != SQLITE_OK) {
        db.error = db.lastError();
        return false;
    }
    sqlite3_extended_result_codes(db.handle, 1);
    sqlite3_busy_timeout(db.handle, 2000); // another copy of the game may hold the file a moment
    std::vector<std::string> rows;
    if (!db.query("PRAGMA integrity_check", &rows)) {
        return false;
    }
    if (rows.size() != 1 || rows[0] != "ok") {
        std::string first = rows.empty() ? std::string("no answer") : rows[0];
        std::replace(first.begin(), first.end(), '\n', ' ');
        db.error = "integrity check: " + first;
        return false;
    }
    rows.clear();
    if (!db.query("PRAGMA journal_mode=WAL", &rows)) {
        return false;
    }
    if (path != ":memory:" && (rows.empty() || rows[0] != "wal")) {
        db.error = "cannot switch to the write-ahead journal";
        return false;
    }
    return db.query("PRAGMA synchronous=FULL") &&
           db.query("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                    "value) WITHOUT ROWID") &&
           db.prepare("SELECT type, value FROM prefs WHERE key = ?1", &db.get) &&
           db.prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                      &db.set) &&
           db.prepare("SELECT 1 FROM prefs WHERE key = ?1", &db.has) &&
           db.prepare("DELETE FROM prefs WHERE key = ?1", &db.del) &&
           db.prepare("DELETE FROM prefs", &db.delAll);
}

void Prefs::moveAside(const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path aside;
    for (int n = 1; n < 10000; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, ec)) {
            break;
        }
    }
    if (!fs::exists(fs::symlink_status(file_, ec))) {
        Log::error(kTag, "cannot open the preference file {} ({})", file_.string(), why);
        return;
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        Log::error(kTag, "the preference file {} is unusable ({}) and could not be moved aside: {}",
                   file_.string(), why, ec.message());
        return;
    }
    // A journal left beside it belongs to the old file; replayed into a fresh one it would do harm.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file_;
        side += suffix;
        if (fs::exists(side, ec)) {
            fs::path sideAside = aside;
            sideAside += suffix;
            fs::rename(side, sideAside, ec);
            if (ec) {
                fs::remove(side, ec);
            }
        }
    }
    Log::error(kTag, "the preference file {} is unusable ({}); moved aside to {}, starting a fresh store",
               file_.string(), why, aside.string());
}

int Prefs::getInt(std::string_view key, int defaultValue) const {
    if (!db_) {
        return defaultValue;
    }
    ReadGuard guard{db_->get};
    bindKey(db_->get, key);
    if (sqlite3_step(db_->get) != SQLITE_ROW ||
        sqlite3_column_int(db_->get, 0) != static_cast<int>(Type::Int)) {
        return defaultValue;
    }
    return static_cast<int>(sqlite3_column_int64(db_->get, 1));
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
    if (!db_) {
        return defaultValue;
    }
    ReadGuard guard{db_->get};
    bindKey(db_->get, key);
    if (sqlite3_step(db_->get) != SQLITE_ROW ||
        sqlite3_column_int(db_->get, 0) != static_cast<int>(Type::Float)) {
        return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(db_->get, 1));
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    if (!db_) {
        return std::string(defaultValue);
    }
    ReadGuard guard{db_->get};
    bindKey(db_->get, key);
    if (sqlite3_step(db_->get) != SQLITE_ROW ||
        sqlite3_column_int(db_->get, 0) != static_cast<int>(Type::String)) {
        return std::string(defaultValue);
    }
    const auto* text = static_cast<const char*>(sqlite3_column_blob(db_->get, 1));
    const int size = sqlite3_column_bytes(db_->get, 1);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

void Prefs::setInt(std::string_view key, int value) {
    write(key, Stored(std::in_place_index<0>, value));
}

void Prefs::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::warn(kTag, "'{}' = {} turned away: not a finite number", key, value);
        return;
    }
    write(key, Stored(std::in_place_index<1>, value));
}

void Prefs::setString(std::string_view key, std::string_view value) {
    write(key, Stored(std::in_place_index<2>, value));
}

void Prefs::write(std::string_view key, const Stored& value) {
    if (!db_) {
        return;
    }
    sqlite3_stmt* stmt = db_->set;
    bindKey(stmt, key);
    // The variant's index is the stored type (Type::Int, Type::Float, Type::String).
    sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
    if (const auto* i = std::get_if<0>(&value)) {
        sqlite3_bind_int64(stmt, 3, *i);
    } else if (const auto* f = std::get_if<1>(&value)) {
        sqlite3_bind_double(stmt, 3, *f);
    } else {
        // Stored as text so the file reads well in any SQLite tool.
        const auto s = std::get<2>(value);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (!db_->run(stmt)) {
        Log::error(kTag, "could not store '{}': {}", key, db_->error);
    }
}

bool Prefs::hasKey(std::string_view key) const {
    if (!db_) {
        return false;
    }
    ReadGuard guard{db_->has};
    bindKey(db_->has, key);
    return sqlite3_step(db_->has) == SQLITE_ROW;
}

void Prefs::deleteKey(std::string_view key) {
    if (!db_) {
        return;
    }
    bindKey(db_->del, key);
    if (!db_->run(db_->del)) {
        Log::error(kTag, "could not delete '{}': {}", key, db_->error);
    }
}

void Prefs::deleteAll() {
    if (db_ && !db_->run(db_->delAll)) {
        Log::error(kTag, "could not delete every key: {}", db_->error);
    }
}

} // namespace plat
