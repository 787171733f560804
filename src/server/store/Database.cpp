/*
 * Opens the SQLite database, creates the tables it lacks and turns failing status codes into
 * exceptions. `Database::Query` prepares a statement and binds its values from index 1 on; the
 * caller then steps it and reads the columns of the current row, which count from 0.
 * `Statement::Check` judges preparing, binding and stepping alike, while `Open` checks its own
 * calls.
 */
#include "server/store/Database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/Log.h"

namespace server {
namespace {

constexpr char kFileName[] = "server.sqlite";
constexpr int kBusyMillis = 2000;

constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        device_hash TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        avatar INTEGER NOT NULL DEFAULT 0,
        finished_matches INTEGER NOT NULL DEFAULT 0,
        last_login INTEGER NOT NULL DEFAULT 0,
        latitude REAL,
        longitude REAL);
    CREATE TABLE IF NOT EXISTS follows (fan INTEGER NOT NULL, idol INTEGER NOT NULL, PRIMARY KEY (fan, idol));
    CREATE INDEX IF NOT EXISTS follows_by_idol ON follows (idol);
    CREATE TABLE IF NOT EXISTS likes (target INTEGER NOT NULL, sender INTEGER NOT NULL, PRIMARY KEY (target, sender));
    CREATE TABLE IF NOT EXISTS feedback (
        account INTEGER NOT NULL, time INTEGER NOT NULL, contact TEXT, suggestion TEXT, memory TEXT, system TEXT);
    CREATE TABLE IF NOT EXISTS ports (name TEXT PRIMARY KEY, port INTEGER NOT NULL);
    COMMIT;
)";

} // namespace

Statement::Statement(sqlite3* database, const char* sql) : database_(database), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
    statement_.reset(prepared);
}

bool Statement::Step() {
    const int status = sqlite3_step(statement_.get());
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) Check(status);
    return false;
}

int Statement::Int(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

int64_t Statement::Int64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // NULL becomes an empty string. The length is asked for after the text, since fetching the
    // text may convert the value.
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

void Statement::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Statement::Bind(int index, double value) {
    Check(sqlite3_bind_double(statement_.get(), index, value));
}

void Statement::Bind(int index, std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data(); // A null pointer would bind NULL.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the statement may be stepped after `text`
    // is gone.
    Check(sqlite3_bind_text(statement_.get(), index, bytes, static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void Statement::Check(int status) const {
    if (status == SQLITE_OK) return;
    const std::string what = fmt::format("database: {}", sqlite3_errmsg(database_));
    // Extended codes keep the primary code in their low byte.
    if ((status & 0xff) == SQLITE_FULL) throw StoreFull(what);
    throw std::runtime_error(what);
}

Database::Database(const std::filesystem::path& folder) : handle_(nullptr, sqlite3_close) {
    if (folder.empty()) {
        Open(":memory:");
        return;
    }
    std::error_code ignored; // Opening the file reports it.
    std::filesystem::create_directories(folder, ignored);
    Open(folder / kFileName);
}

void Database::Open(const std::string& name) {
    sqlite3* opened = nullptr;
    int status = sqlite3_open(name.c_str(), &opened);
    // SQLite usually hands out a handle even when opening fails; owning it first gets it closed on
    // the throw below.
    handle_.reset(opened);
    // Set before the schema runs, so that BEGIN IMMEDIATE waits up to 2 seconds for another writer
    // instead of failing at once.
    if (status == SQLITE_OK) status = sqlite3_busy_timeout(opened, kBusyMillis);
    if (status == SQLITE_OK) status = sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) throw std::runtime_error(fmt::format("cannot open {}: {}", name, sqlite3_errmsg(opened)));
}

void Database::NoteDropped(std::string_view what, const StoreFull& full) {
    if (!dropped_.emplace(what).second) return;
    engine::Log::Warning("[Store] {}; {} goes unrecorded until there is room", full.what(), what);
}

int Database::ChangedRows() const {
    // Tells of the latest finished INSERT, UPDATE or DELETE on this handle, so it must be asked
    // right after the step.
    return sqlite3_changes(handle_.get());
}

} // namespace server
