#include "platform/prefs/Prefs.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <limits>
#include <sqlite3.h>
#include <vector>

namespace plat {

namespace {
constexpr const char* kTag = "PREFS";
// IF NOT EXISTS: a second copy of the game starting at the same moment may have made it first.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs("
                                "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
const std::vector<std::string> kColumns = {"key", "type", "value"};
constexpr std::size_t kWriteVersionOffset = 18; // of the SQLite file header
constexpr int kRetryMilliseconds = 10;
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
    int code = SQLITE_OK; // of the last failure, extended

    ~Db() {
        for (sqlite3_stmt* s : {get, set, has, del, delAll}) {
            sqlite3_finalize(s);
        }
        sqlite3_close_v2(handle);
    }

    void fail() {
        code = handle ? sqlite3_extended_errcode(handle) : SQLITE_NOMEM;
        error = handle ? sqlite3_errmsg(handle) : "out of memory";
    }

    // The last failure says the file is no database of ours, rather than out of reach for now.
    bool notADatabase() const {
        const int primary = code & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
    }

    // The files stay as they are when this connection closes: a journal that may not be the
    // file's own is never written into it.
    void leaveFilesAlone() {
        if (handle) {
            sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
    }

    // Runs a statement and collects the first column of its rows; false with error set on failure.
    bool query(const char* sql, std::vector<std::string>* rows = nullptr) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            fail();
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
            fail();
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

    bool prepare(const char* sql, sqlite3_stmt** out) {
        if (sqlite3_prepare_v2(handle, sql, -1, out, nullptr) != SQLITE_OK) {
            fail();
            return false;
        }
        return true;
    }

    bool prepareAll() {
        return prepare("SELECT type, value FROM prefs WHERE key = ?1", &get) &&
               prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       &set) &&
               prepare("SELECT 1 FROM prefs WHERE key = ?1", &has) &&
               prepare("DELETE FROM prefs WHERE key = ?1", &del) && prepare("DELETE FROM prefs", &delAll);
    }

    // Runs a prepared write to its end and clears its bindings; false on failure.
    bool run(sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            fail();
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }

    // Copies every row of another store in; false when they could not all be read or written.
    bool copyFrom(Db& other) {
        sqlite3_stmt* rows = nullptr;
        if (!other.prepare("SELECT key, type, value FROM prefs", &rows)) {
            error = other.error;
            return false;
        }
        int rc = SQLITE_OK;
        bool written = true;
        while (written && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
            sqlite3_bind_value(set, 1, sqlite3_column_value(rows, 0));
            sqlite3_bind_int(set, 2, sqlite3_column_int(rows, 1));
            sqlite3_bind_value(set, 3, sqlite3_column_value(rows, 2));
            written = run(set);
        }
        if (written && rc != SQLITE_DONE) {
            other.fail();
            error = other.error;
        }
        sqlite3_finalize(rows);
        return written && rc == SQLITE_DONE;
    }

    int count() {
        std::vector<std::string> rows;
        return query("SELECT count(*) FROM prefs", &rows) && !rows.empty() ? std::stoi(rows[0]) : 0;
    }
};

namespace {

void bindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// The whole file, or nothing when it cannot be read.
std::string fileBytes(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    std::string bytes;
    char chunk[16384];
    for (std::size_t n = 0; in && (n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0;) {
        bytes.append(chunk, n);
    }
    return in && !std::ferror(in.get()) ? bytes : std::string();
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

Prefs::Prefs(const std::filesystem::path& folder, std::string_view fileName)
    : Prefs(folder, fileName, Options{}) {}

Prefs::Prefs(const std::filesystem::path& folder, std::string_view fileName, Options options)
    : options_(options) {
    std::error_code ec;
    if (!folder.empty()) {
        // Absolute, so SQLite never reads a folder named "file:..." as a URI.
        file_ = std::filesystem::absolute(folder / fileName, ec);
    }
    if (file_.empty()) {
        db_ = memoryCopy(nullptr);
        notKept("there is no data folder");
        return;
    }
    std::filesystem::create_directories(file_.parent_path(), ec);
    Opened opened = open();
    if (opened == Opened::NotOurs) {
        const std::string why = db_->error;
        db_->leaveFilesAlone();
        db_.reset(); // the file must be closed before it is renamed
        if (!moveAside(why)) {
            db_ = memoryCopy(nullptr);
            notKept(fmt::format("the preference file {} cannot be used ({})", file_.string(), why));
            return;
        }
        opened = open();
    }
    if (opened != Opened::Ok) {
        const std::string why = db_->error;
        db_->leaveFilesAlone();
        db_.reset();
        keepInMemory(why);
    }
}

Prefs::~Prefs() = default;

Prefs::Opened Prefs::open() {
    namespace fs = std::filesystem;
    db_ = std::make_unique<Db>();
    Db& db = *db_;
    std::error_code ec;
    if (const auto status = fs::status(file_, ec); fs::exists(status) && !fs::is_regular_file(status)) {
        db.error = "not a file";
        return Opened::NotOurs;
    }
    // No SQLITE_OPEN_URI, and file_ is absolute: the name is only ever a path.
    if (sqlite3_open_v2(file_.c_str(), &db.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        db.fail();
        return Opened::Unavailable;
    }
    sqlite3_extended_result_codes(db.handle, 1);
    // Another program may hold the file a moment: SQLite retries until the wait is over.
    sqlite3_busy_timeout(db.handle, static_cast<int>(options_.busyWait.count()));
    std::vector<std::string> rows;
    if (!db.query("PRAGMA integrity_check", &rows)) {
        // The first read loads the schema: a plain error here is a header SQLite cannot use (a
        // schema format from the future, say), not a lock, which has codes of its own.
        return (db.code & 0xff) == SQLITE_ERROR ? Opened::NotOurs : failureOf(db);
    }
    if (rows.size() != 1 || rows[0] != "ok") {
        std::string first = rows.empty() ? std::string("no answer") : rows[0];
        std::replace(first.begin(), first.end(), '\n', ' ');
        db.error = "integrity check: " + first;
        return Opened::NotOurs;
    }
    // Read after the journal, which may belong to another database: what counts is what SQLite sees.
    // Each look is one transaction, so a second copy starting at once is seen all or not at all.
    if (const Opened schema = checkSchema(db, "BEGIN", false); schema != Opened::Ok) {
        return schema;
    }
    if (sqlite3_db_readonly(db.handle, "main") == 1) {
        // A write version SQLite does not know opens a file read-only that the player may write.
        if (const int version = headerByte(kWriteVersionOffset); version > 2) {
            db.error = fmt::format("its header's write version is {}", version);
            return Opened::NotOurs;
        }
        db.error = "the file is read-only";
        return Opened::Unavailable;
    }
    if (!switchToWriteAhead(db) || !db.query("PRAGMA synchronous=FULL")) {
        return failureOf(db);
    }
    // The table is made under the write lock, after a look at what the other copy made meanwhile.
    if (const Opened schema = checkSchema(db, "BEGIN IMMEDIATE", true); schema != Opened::Ok) {
        return schema;
    }
    return db.prepareAll() ? Opened::Ok : failureOf(db);
}

bool Prefs::switchToWriteAhead(Db& db) const {
    // The switch needs the file to itself. While a second copy of the game opens it too, SQLite
    // answers "locked" (or the old mode) at once instead of waiting: asked again until the wait is
    // over.
    const auto until = std::chrono::steady_clock::now() + options_.busyWait;
    for (;;) {
        std::vector<std::string> rows;
        const bool answered = db.query("PRAGMA journal_mode=WAL", &rows);
        const int primary = db.code & 0xff;
        if (!answered && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
            return false;
        }
        if (answered && !rows.empty() && rows[0] == "wal") {
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) {
            if (answered) {
                db.error = "cannot switch to the write-ahead journal";
                db.code = SQLITE_BUSY;
            }
            return false;
        }
        sqlite3_sleep(kRetryMilliseconds);
    }
}

Prefs::Opened Prefs::checkSchema(Db& db, const char* begin, bool create) const {
    const Opened seen = db.query(begin) ? schemaSeen(db, create) : failureOf(db);
    if (seen == Opened::Ok) {
        return db.query("COMMIT") ? Opened::Ok : failureOf(db);
    }
    // What went wrong stays the reason, whatever the rollback says.
    sqlite3_exec(db.handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return seen;
}

Prefs::Opened Prefs::failureOf(const Db& db) {
    return db.notADatabase() ? Opened::NotOurs : Opened::Unavailable;
}

Prefs::Opened Prefs::schemaSeen(Db& db, bool create) const {
    std::vector<std::string> columns;
    if (!db.query("SELECT name FROM pragma_table_info('prefs')", &columns)) {
        return failureOf(db);
    }
    const bool fresh = columns.empty();
    if (!fresh && columns != kColumns) {
        db.error = "its prefs table has another shape";
        return Opened::NotOurs;
    }
    std::vector<std::string> rows;
    if (fresh && !db.query("SELECT count(*) FROM sqlite_master", &rows)) {
        return failureOf(db);
    }
    if (fresh && (rows.empty() || rows[0] != "0")) {
        db.error = "it holds another program's tables";
        return Opened::NotOurs;
    }
    if (fresh && create && !db.query(kSchema)) {
        return failureOf(db);
    }
    return Opened::Ok;
}

int Prefs::headerByte(std::size_t offset) const {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file_.c_str(), "rb"), &std::fclose);
    unsigned char header[100] = {};
    if (!in || std::fread(header, 1, sizeof header, in.get()) != sizeof header || offset >= sizeof header) {
        return -1;
    }
    return header[offset];
}

std::unique_ptr<Prefs::Db> Prefs::memoryCopy(Db* from) const {
    auto mem = std::make_unique<Db>();
    if (sqlite3_open_v2(":memory:", &mem->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        !mem->query(kSchema) || !mem->prepareAll()) {
        mem->fail();
        Log::error(kTag, "not even an in-memory store could be opened ({}); nothing will be kept",
                   mem->error);
        return nullptr;
    }
    if (from && !mem->copyFrom(*from)) {
        Log::error(kTag, "not every saved value of {} could be read: {}", file_.string(), mem->error);
    }
    return mem;
}

std::unique_ptr<Prefs::Db> Prefs::readOnly() const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) {
        return nullptr;
    }
    auto ro = std::make_unique<Db>();
    if (sqlite3_open_v2(file_.c_str(), &ro->handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        ro->leaveFilesAlone();
        if (ro->query("SELECT 1 FROM prefs LIMIT 1")) {
            return ro;
        }
    }
    // Locked away, or a write-ahead file whose shared index cannot be made in a read-only folder:
    // read the file's own pages as an image in memory.
    std::string bytes = fileBytes(file_);
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    if (bytes.size() < 100 || bytes.compare(0, kHeader.size(), kHeader) != 0) {
        return nullptr;
    }
    bytes[18] = bytes[19] = 1; // the rollback journal: an image in memory has no write-ahead one
    auto image = std::make_unique<Db>();
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (sqlite3_open_v2(":memory:", &image->handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK || !buffer) {
        sqlite3_free(buffer);
        return nullptr;
    }
    std::copy(bytes.begin(), bytes.end(), buffer);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // SQLite frees the buffer, also when it refuses it.
    if (sqlite3_deserialize(image->handle, "main", buffer, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK ||
        !image->query("SELECT 1 FROM prefs LIMIT 1")) {
        return nullptr;
    }
    return image;
}

void Prefs::keepInMemory(const std::string& why) {
    auto saved = readOnly();
    db_ = memoryCopy(saved.get());
    notKept(fmt::format("the preference file {} cannot be used ({}); {} saved values read", file_.string(),
                        why, db_ ? db_->count() : 0));
}

void Prefs::notKept(const std::string& why) {
    if (!persistent_) {
        return;
    }
    persistent_ = false;
    Log::error(kTag, "{}; values are kept in memory for this run, changes will not be saved", why);
}

bool Prefs::moveAside(const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path aside;
    for (int n = 1; n < 10000; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, ec))) {
            break;
        }
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        Log::error(kTag, "the preference file {} is not ours ({}) and could not be moved aside: {}",
                   file_.string(), why, ec.message());
        return false;
    }
    // The journal goes with it: replayed into a fresh file it would do harm, beside the old one it
    // is what SQLite read.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file_;
        side += suffix;
        if (fs::exists(fs::symlink_status(side, ec))) {
            fs::path sideAside = aside;
            sideAside += suffix;
            fs::rename(side, sideAside, ec);
            if (ec) {
                fs::remove(side, ec);
            }
        }
    }
    Log::error(kTag, "the preference file {} is not ours ({}); moved aside to {}, starting a fresh store",
               file_.string(), why, aside.string());
    return true;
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
    const std::int64_t stored = sqlite3_column_int64(db_->get, 1);
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
        // Not written by setInt: its low half would be a number nobody stored.
        if (outOfRangeLogged_.emplace(key).second) {
            Log::error(kTag, "'{}' holds {}, beyond an integer: taken as absent", key, stored);
        }
        return defaultValue;
    }
    return static_cast<int>(stored);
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
    change(fmt::format("store '{}'", key), [&](Db& db) {
        sqlite3_stmt* stmt = db.set;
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
        return db.run(stmt);
    });
}

// A change the file refuses is made in memory instead, over a copy of what the file holds, so a
// read right after it sees it.
template <class Change>
void Prefs::change(const std::string& what, Change run) {
    if (!db_ || run(*db_)) {
        return;
    }
    if (!persistent_) {
        Log::error(kTag, "could not {}: {}", what, db_->error);
        return;
    }
    const std::string why = db_->error;
    auto mem = memoryCopy(db_.get());
    if (!mem) {
        return;
    }
    db_ = std::move(mem);
    notKept(fmt::format("could not {} in {}: {}", what, file_.string(), why));
    if (!run(*db_)) {
        Log::error(kTag, "could not {}: {}", what, db_->error);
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
    change(fmt::format("delete '{}'", key), [key](Db& db) {
        bindKey(db.del, key);
        return db.run(db.del);
    });
}

void Prefs::deleteAll() {
    change("delete every key", [](Db& db) { return db.run(db.delAll); });
}

} // namespace plat
