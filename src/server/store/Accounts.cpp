/*
 * Stores accounts and what hangs on them (follows, likes, feedback and locations) through SQL
 * statements on one database. A device is recognised by the hash of its id: OfDevice and Knows
 * both go through HashOf, and the other methods work with the numeric account id that OfDevice
 * returns. Nothing is cached here, so each call reads or writes the database afresh. Values are
 * passed as bound parameters, apart from the SQL text itself.
 */
#include "server/store/Accounts.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

#include "engine/base/Strings.h"
#include "protocol/Account.pb.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr int kMaxSuggestionLength = 2000;
constexpr int kMaxFeedbackDetailLength = 200;
constexpr int kFeedbackKeptPerAccount = 100;

/// A device id is all it takes to log in, so the file holds only its hash.
std::string HashOf(std::string_view deviceId) {
    // The hash has no key or salt, so the same device id gives the same text each time and can be
    // looked up by equality. Changing the algorithm or its size would cut existing devices off
    // from their accounts.
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(deviceId.data()),
                       deviceId.size(), nullptr, 0);
    // Two hex digits for each byte and one more for the terminating zero that sodium_bin2hex
    // writes: 32 bytes need 65 characters.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex;
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

// Reads column 0 alone, so a query passed here must select the account id first.
std::vector<AccountId> Ids(Statement rows) {
    std::vector<AccountId> ids;
    while (rows.Step()) ids.push_back(rows.Int64(0));
    return ids;
}

} // namespace

AccountId Accounts::OfDevice(std::string_view deviceId, std::string_view firstName) {
    const std::string hash = HashOf(deviceId);
    // A known device needs no write, so that it still logs in while the disk is full.
    const auto known = Ids(database_.Query("SELECT id FROM accounts WHERE device_hash = ?", hash));
    if (!known.empty()) return known.front();
    // max(id) without GROUP BY yields one row even from an empty table, where it is null and
    // ifnull supplies kFirstAccountId. With 41 as the highest id, the new account gets 42.
    database_.Change(
        "INSERT OR IGNORE INTO accounts (id, device_hash, name) SELECT ifnull(max(id) + 1, ?), ?, ? FROM accounts",
        kFirstAccountId, hash, firstName);
    // The id is read back by hash, because the INSERT reports none and OR IGNORE may have skipped
    // it. If there is still no row, at(0) throws.
    const AccountId id = Ids(database_.Query("SELECT id FROM accounts WHERE device_hash = ?", hash)).at(0);
    if (id > kLastAccountId) throw std::runtime_error("no account id is left");
    return id;
}

bool Accounts::Knows(std::string_view deviceId) const {
    return database_.Query("SELECT 1 FROM accounts WHERE device_hash = ?", HashOf(deviceId)).Step();
}

std::optional<Account> Accounts::Find(AccountId id) const {
    // ?1 is bound once and used four times. The order of the columns matters, as Account is filled
    // by position: the accounts this one follows come before its fans, then the likes it received.
    Statement row = database_.Query(R"(
        SELECT name, avatar, finished_matches, last_login,
            (SELECT count(*) FROM follows WHERE fan = ?1),
            (SELECT count(*) FROM follows WHERE idol = ?1),
            (SELECT count(*) FROM likes WHERE target = ?1)
        FROM accounts WHERE id = ?1)",
                                    id);
    if (!row.Step()) return std::nullopt;
    return Account{id, row.Text(0), row.Int(1), row.Int(2), row.Int64(3), row.Int(4), row.Int(5), row.Int(6)};
}

std::vector<AccountId> Accounts::Named(std::string_view text, int limit) const {
    // instr looks for plain text, so % and _ in a search are no wildcards, as they would be with
    // LIKE. SQLite's lower folds ASCII letters only. The shortest names come first: "ann" lists
    // "Ann" before "Joanna", and among equal lengths the latest login leads.
    return Ids(database_.Query(
        "SELECT id FROM accounts WHERE instr(lower(name), lower(?)) ORDER BY length(name), last_login DESC LIMIT ?",
        text, limit));
}

void Accounts::SetName(AccountId id, std::string_view name) {
    database_.Change("UPDATE accounts SET name = ? WHERE id = ?", name, id);
}

void Accounts::SetAvatar(AccountId id, int avatar) {
    database_.Change("UPDATE accounts SET avatar = ? WHERE id = ?", avatar, id);
}

void Accounts::SetLastLogin(AccountId id, int64_t unixMillis) {
    database_.ChangeIfRoom("the last login", "UPDATE accounts SET last_login = ? WHERE id = ?", unixMillis, id);
}

void Accounts::CountFinishedMatch(AccountId id) {
    database_.ChangeIfRoom("the count of finished matches",
                           "UPDATE accounts SET finished_matches = finished_matches + 1 WHERE id = ?", id);
}

void Accounts::AddFeedback(AccountId id, int64_t unixMillis, const C2G_Feedback_Ntt& feedback) {
    const auto detail = [](const std::string& text) { return engine::Utf16Slice(text, 0, kMaxFeedbackDetailLength); };
    // The INSERT names no columns, so these values must follow the order of the table's columns.
    database_.Change("INSERT INTO feedback VALUES (?, ?, ?, ?, ?, ?)", id, unixMillis, detail(feedback.contact()),
                     engine::Utf16Slice(feedback.suggestion(), 0, kMaxSuggestionLength), detail(feedback.ramsize()),
                     detail(feedback.osv()));
    // Runs after the insert, so the new entry counts too. The inner query sorts the account's
    // entries newest first and skips the first 100; LIMIT -1 means no limit and is there because
    // SQLite takes OFFSET only after a LIMIT. With 101 entries, the oldest one goes.
    database_.Change(R"(
        DELETE FROM feedback
        WHERE rowid IN (SELECT rowid FROM feedback WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                     id, kFeedbackKeptPerAccount);
}

void Accounts::SetLocation(const Location& location) {
    database_.Change("UPDATE accounts SET latitude = ?, longitude = ? WHERE id = ?", location.latitude,
                     location.longitude, location.account);
}

std::vector<Location> Accounts::Locations() const {
    // Accounts without a stored latitude are left out. SetLocation writes both coordinates
    // together, so testing one is enough.
    Statement rows = database_.Query("SELECT id, latitude, longitude FROM accounts WHERE latitude IS NOT NULL");
    std::vector<Location> locations;
    while (rows.Step()) locations.push_back({rows.Int64(0), rows.Real(1), rows.Real(2)});
    return locations;
}

bool Accounts::Follow(AccountId fan, AccountId idol) {
    // OR IGNORE skips a row that would break a uniqueness constraint instead of raising an error.
    return database_.Change("INSERT OR IGNORE INTO follows (fan, idol) VALUES (?, ?)", fan, idol);
}

bool Accounts::Unfollow(AccountId fan, AccountId idol) {
    return database_.Change("DELETE FROM follows WHERE fan = ? AND idol = ?", fan, idol);
}

bool Accounts::Like(AccountId sender, AccountId target) {
    return database_.Change("INSERT OR IGNORE INTO likes (sender, target) VALUES (?, ?)", sender, target);
}

bool Accounts::Follows(AccountId fan, AccountId idol) const {
    return database_.Query("SELECT 1 FROM follows WHERE fan = ? AND idol = ?", fan, idol).Step();
}

std::optional<AccountId> Accounts::IdlestFanOf(AccountId idol) const {
    // Of fans with last logins 500, 200 and 200, the two at 200 come first, and the one whose
    // follow was stored earlier is returned. The join leaves out fans that have no account row.
    const std::vector<AccountId> fans = Ids(database_.Query(R"(
        SELECT fan FROM follows JOIN accounts ON accounts.id = follows.fan
        WHERE idol = ? ORDER BY accounts.last_login, follows.rowid LIMIT 1)",
                                                            idol));
    if (fans.empty()) return std::nullopt;
    return fans.front();
}

std::vector<AccountId> Accounts::FansOf(AccountId id) const {
    // No order is asked for, so callers must not rely on one; the same holds for IdolsOf, which
    // reads the relation the other way round.
    return Ids(database_.Query("SELECT fan FROM follows WHERE idol = ?", id));
}

std::vector<AccountId> Accounts::IdolsOf(AccountId id) const {
    return Ids(database_.Query("SELECT idol FROM follows WHERE fan = ?", id));
}

} // namespace server
