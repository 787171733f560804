#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The disk, or the file's limit, has no room for a change. Nothing of that change was stored.
class StoreFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A prepared statement and its current row.
class Statement {
public:
    /// Moves to the next row; false when there is none.
    bool Step();

    int Int(int column) const;
    int64_t Int64(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    Statement(sqlite3* database, const char* sql);
    void Bind(int index, int value) { Bind(index, int64_t{value}); }
    void Bind(int index, int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    void Check(int status) const;

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// The server's SQLite file. Values reach a statement only as bound parameters. Failures throw `std::runtime_error`.
class Database {
public:
    /// Opens or makes the file in `folder`. Without a folder the database lives in memory.
    explicit Database(const std::filesystem::path& folder);

    template <class... Values>
    Statement Query(const char* sql, const Values&... values) {
        Statement statement(handle_.get(), sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, values), ...);
        return statement;
    }

    /// Runs a statement that changes rows, and says whether it changed any.
    template <class... Values>
    bool Change(const char* sql, const Values&... values) {
        Query(sql, values...).Step();
        return ChangedRows() > 0;
    }

    /// For a change that the server can do without: on a full disk it is dropped, and the first drop of each kind
    /// is logged. Says whether it was stored.
    template <class... Values>
    bool ChangeIfRoom(std::string_view what, const char* sql, const Values&... values) {
        try {
            Change(sql, values...);
            return true;
        } catch (const StoreFull& full) {
            NoteDropped(what, full);
            return false;
        }
    }

private:
    void Open(const std::string& name);
    int ChangedRows() const;
    void NoteDropped(std::string_view what, const StoreFull& full);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::set<std::string, std::less<>> dropped_;
};

} // namespace server
