/*
 * Compares the fields that the network code reads and writes with a table built from the
 * protocol's event list. A field is noted as one letter for its type, so a whole body becomes a
 * short string. One test builds a body from each row that has a receipt and applies it; the other
 * calls the senders and looks at what they wrote. Both run inside a live match, because receipts
 * and senders work on its players.
 */
#include <functional>
#include <optional>

#include "net/battle/BattleServer.h"
#include "net/battle/EventReceipt.h"
#include "support/MatchTest.h"

// The list of events says what each sender writes and each receipt reads. These hold the code to it, field by field,
// so that a wrong row is caught as surely as a wrong sender.

namespace {

// In request and event a letter stands for a field, and a leading star marks the part up to the
// semicolon as the entry of a list.
struct Row {
    std::string_view name;
    std::string_view request, event;
    bool received = false;  ///< It has a receipt.
    bool requested = false; ///< The server takes it from a client.
};

// The tests index this table by event code, yet the macro drops the code it is given. The list
// must therefore name its events in code order without gaps, and the first row fills place 0. The
// small macros turn the receipt and rule columns into plain flags.
constexpr Row kRows[] = {
    {"NULL"},
#define RECEIPT(handler, needs) true
#define IGNORED false
#define REQUEST(...) true
#define SERVERS_OWN false
#define EVENT(name, code, request, event, receipt, rule) {#name, request, event, receipt, rule},
#include "protocol/BrocastType.def"
#undef EVENT
#undef SERVERS_OWN
#undef REQUEST
#undef IGNORED
#undef RECEIPT
};

/// The letters that a body of `letters` is noted as, with `count` entries in its list; the code comes first.
std::string Noted(std::string_view letters, int count) {
    // For "*pi;f" and a count of 2 this gives "i" for the code, "b" for the list's length, "pi"
    // twice and then "f": "ibpipif". With a count of 0 it gives "ibf".
    std::string noted = "i";
    if (letters.starts_with('*')) {
        // Without a semicolon the list runs to the end of the row, and the two minimums keep the
        // cuts inside the string.
        const size_t end = std::min(letters.find(';'), letters.size());
        noted += 'b';
        for (int i = 0; i < count; ++i) noted += letters.substr(1, end - 1);
        letters.remove_prefix(std::min(end + 1, letters.size()));
    }
    noted += letters;
    // Both letters are player ids of the same type and differ only in whose id it is, which the
    // noted shape cannot tell.
    std::ranges::replace(noted, 'm', 'p');
    return noted;
}

class EventShapes : public MatchTest {
protected:
    // Two entries, so that a receipt that reads just one of them, or none, leaves a shorter shape.
    static constexpr int kListed = 2;

    /// A body of the row's event letters, whose ids are of players in the match.
    static Packet BodyOf(BrocastType code, std::string_view letters, int64_t sender, int64_t named) {
        Packet body(code);
        const auto write = [&](std::string_view fields) {
            // The type of each value decides which field is written, so the casts and braces
            // matter. A letter not named here writes nothing, and a new one needs its own line.
            for (const char field : fields) {
                if (field == 'b') body.Write(uint8_t{1});
                if (field == 's') body.Write(int16_t{1});
                if (field == 'i') body.Write(int32_t{1});
                if (field == 'f') body.Write(1.0f);
                if (field == 't') body.Write("x");
                if (field == 'p') body.Write(named);
                if (field == 'm') body.Write(sender);
            }
        };
        if (letters.starts_with('*')) {
            const size_t end = std::min(letters.find(';'), letters.size());
            // The length goes first as a single byte, matching the "b" that Noted puts before the
            // entries.
            body.Write(static_cast<uint8_t>(kListed));
            for (int i = 0; i < kListed; ++i) write(letters.substr(1, end - 1));
            letters.remove_prefix(std::min(end + 1, letters.size()));
        }
        write(letters);
        return body;
    }
};

} // namespace

TEST_F(EventShapes, EachReceiptReadsTheFieldsOfItsRow) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    const int64_t sender = Bot(2)->AccountId(), named = Bot(3)->AccountId();
    // The end of the match last, since it stops what the match runs.
    std::vector<int> codes;
    for (int code = 1; code < std::ssize(kRows); ++code) {
        if (kRows[code].received && code != static_cast<int>(BrocastType::SyncGameResult)) codes.push_back(code);
    }
    codes.push_back(static_cast<int>(BrocastType::SyncGameResult));

    for (const int code : codes) {
        const Row& row = kRows[code];
        const Packet body = BodyOf(BrocastType{code}, row.event, sender, named);
        // Made after the body, since a shape notes writes as well as reads and would otherwise
        // hold the fields that BodyOf wrote.
        const Packet::Shape read;
        try {
            EventReceipt(*BattleServer::ins, sender, body.CloneBytes()).Apply();
        } catch (const std::exception& error) {
            // Reports the failure and goes on, so one bad receipt does not hide those after it.
            // The comparison below then shows how far the reading got.
            ADD_FAILURE() << row.name << ": " << error.what();
        }
        EXPECT_EQ(read.letters, Noted(row.event, kListed)) << row.name << " reads other fields than its row's";
    }
}

TEST_F(EventShapes, EachSenderWritesTheFieldsOfItsRow) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    BattleServer& server = *BattleServer::ins;
    const int64_t other = Bot(3)->AccountId();
    using enum BrocastType;
    // A list of pairs and not a map, because a code may have two senders, such as monitor on and
    // off, and both have to write the same fields.
    const std::vector<std::pair<BrocastType, std::function<void()>>> senders = {
        {SyncPlayerInfo, [&] { server.SendPlayerInfo(Me()->AccountId()); }},
        {SyncChangeColor, [&] { server.SendChangeColor(1); }},
        {SyncReportDeadBody, [&] { server.SendReportDeadBody(other); }},
        {SyncVote, [&] { server.SendVote(other); }},
        {SyncChat, [&] { server.SendChat(Me()->AccountId(), "hello"); }},
        {SyncMonitoron, [&] { server.SendMonitorOn(); }},
        {SyncMonitoron, [&] { server.SendMonitorOff(); }},
        {SyncAnimator, [&] { server.SendAnimator(); }},
        {SyncAnimator, [&] { server.SendFireAnimator(); }},
        {SyncVoiceChat, [&] { server.SendVoiceChat(Me()->AccountId(), "file"); }},
        {SyncChangeHat, [&] { server.SendChangeHat(1); }},
        {SyncChangeSkin, [&] { server.SendChangeSkin(1); }},
        {SyncChangePet, [&] { server.SendChangePet(1); }},
        {SyncWuKong, [&] { server.SendWuKong(1); }},
        {SyncSkill, [&] { server.SendSkill(1); }},
        {SyncDetectededPlayer, [&] { server.SendDetectedPlayer(1); }},
        {SyncFinishTask, [&] { server.SendFinishTask(1); }},
        {SyncTaskInfo, [&] { server.SyncTaskInfo(); }},
        {SyncElectric, [&] { server.SendElectric(1, 1); }},
        {SyncReactor, [&] { server.SendReactor(1); }},
        {SyncSabotage, [&] { server.SendSabotage(1); }},
        {SyncKill, [&] { server.SendKill(EnumType::KillType::Normal, other); }},
        {SyncDoor, [&] { server.SendDoor(1); }},
        {SyncEmergency, [&] { server.SendEmergency(); }},
        {SyncGameReady, [&] { server.SendGameReady(); }},
        {SyncRobCard, [&] { server.SendRobCard(); }},
        {SyncEnterCleanRoom, [&] { server.SendEnterCleanRoom(1); }},
        {SyncOpenTheDoor, [&] { server.SendOpenTheDoor(1); }},
        {SyncReactor2, [&] { server.SendReactor2(1); }},
        {SyncEatDeadBody, [&] { server.SendEatDeadBody(other); }},
        {SyncMute, [&] { server.SendMute(other); }},
        {SyncMicrophone, [&] { server.SendMicrophone(); }},
        {SyncAssassinKill, [&] { server.SendAssassinKill(other, EnumType::OccupationType::Sheriff); }},
        {SyncThief, [&] { server.SendThiefSkill(other, 1); }},
        {SyncNeutralWin, [&] { server.SendNeutralWin(EnumType::OccupationType::Sheriff); }},
        {SyncZavodarKill, [&] { server.SendZavodarKill(other); }},
        {SyncVultureKill, [&] { server.SendVultureKill(other); }},
    };

    // Indexed by event code like the table, with place 0 unused.
    std::vector<bool> sent(std::size(kRows));
    for (const auto& [code, send] : senders) {
        const Row& row = kRows[static_cast<int>(code)];
        // A new shape for each sender keeps its letters apart from those of the one before.
        const Packet::Shape written;
        send();
        // The count is 0, so a sender whose row starts with a list is expected to write an empty
        // one here.
        EXPECT_EQ(written.letters, Noted(row.request, 0)) << row.name << " writes other fields than its row's";
        sent[static_cast<int>(code)] = true;
    }
    for (int code = 1; code < std::ssize(kRows); ++code) {
        // An event that the server takes from clients fails here until it has a line in the list
        // of senders, so a new request cannot go unchecked.
        EXPECT_TRUE(sent[code] || !kRows[code].requested) << kRows[code].name << " is taken from clients, unsent";
    }
}
