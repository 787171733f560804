#include <algorithm>
#include <stdexcept>

#include "server/match/Match.h"
#include "server/match/Rules.h"

namespace server {
namespace {

constexpr unsigned Bit(Phase phase) {
    return 1u << static_cast<unsigned>(phase);
}

constexpr unsigned kBeforeStart = Bit(Phase::Waiting) | Bit(Phase::Ready);
constexpr unsigned kPlaying = Bit(Phase::Playing);
constexpr unsigned kVoting = Bit(Phase::Meeting);
constexpr unsigned kMeeting = kVoting | Bit(Phase::Verdict);
constexpr unsigned kRunning = kPlaying | kMeeting;
constexpr unsigned kAlways = ~0u;

constexpr int kHoldsText = -1;
constexpr size_t kLongestBody = 1024;

bool Anyone(Call&) {
    return true;
}

bool Disguise(Call& call) {
    const int16_t disguise = call.fields.ReadShort();
    if (!call.sender.alive || !call.sender.Is(ActorType::Disguiser)) return false;
    if (disguise < 0 || disguise >= call.match.arena.disguiseCount) return false;
    call.sender.disguise = disguise;
    return true;
}

bool Hider(Call& call) {
    return call.sender.Is(ActorType::Disguiser);
}

struct RequestRule {
    BrocastType code;
    int fieldBytes;
    unsigned phases;
    bool (*handler)(Call&);
    ChannelType relay = ChannelType::ToServer; ///< Where a granted request goes on to, whatever its sender asked.
    std::optional<GameMode> onlyIn;
    bool wordsOfTheDeadForTheDead = false; ///< As the clients' hearing rules have it, in and out of meetings.
};

using enum BrocastType;
using enum ChannelType;
using enum GameMode;

/// A code that is not listed is the server's own, and is never taken from a client.
constexpr RequestRule kRules[] = {
    {SyncPlayerInfo, kHoldsText, kAlways, Lounge::Introduce, ExceptMe},
    {SyncChangeColor, 1, kBeforeStart, Lounge::ChangeColor},
    {SyncReportDeadBody, 8, kRunning, Meetings::Report, ToServer, Classic},
    {SyncVote, 8, kVoting, Meetings::Vote},
    {SyncChat, kHoldsText, kBeforeStart | kMeeting, Meetings::Chat, ExceptMe, {}, true},
    {SyncMonitoron, 1, kRunning, Anyone, ExceptMe},
    {SyncAnimator, 1, kRunning, Anyone, ExceptMe},
    {SyncVoiceChat, kHoldsText, kAlways, Lounge::Speak, ExceptMe, {}, true},
    {SyncChangeHat, 2, kAlways, Lounge::ChangeHat, All},
    {SyncChangeSkin, 2, kAlways, Lounge::ChangeSkin, All},
    {SyncChangePet, 2, kAlways, Lounge::ChangePet, All},
    {SyncWuKong, 2, kPlaying, Disguise, ExceptMe},
    {SyncSkill, 2, kPlaying, Skills::Use, ExceptMe, Rariredo},
    {SyncDetectededPlayer, 4, kPlaying, Hider, ExceptMe},
    {SyncFinishTask, 4, kRunning, Tasks::Finish},
    {SyncElectric, 2, kPlaying, Sabotage::FlipSwitch},
    {SyncReactor, 1, kPlaying, Sabotage::HoldPlate},
    {SyncSabotage, 4, kPlaying, Sabotage::Begin},
    {SyncKill, 12, kPlaying | kVoting, Kills::Kill},
    {SyncDoor, 4, kPlaying, Sabotage::ShutDoors, All},
    {SyncEmergency, 0, kRunning, Meetings::PressButton, ToServer, Classic},
    {SyncRobCard, 0, Bit(Phase::Ready), Lounge::BuyGhostCard},
    {SyncEnterCleanRoom, 4, kRunning, Anyone, All},
    {SyncOpenTheDoor, 4, kRunning, Anyone, All},
    {SyncReactor2, 4, kPlaying, Sabotage::SignalPlate, All},
    {SyncEatDeadBody, 8, kPlaying, Kills::EatAsDuck, All},
    {SyncMute, 8, kPlaying, Kills::Silence, All},
    {SyncMicrophone, 2, kAlways, Anyone, All},
    {SyncAssassinKill, 12, kVoting, Kills::Guess},
    {SyncThief, 12, kRunning, Kills::StealLooks, All},
    {SyncNeutralWin, 4, kPlaying, Referee::ClaimWin, All},
    {SyncZavodarKill, 8, kPlaying, Kills::Swallow, All},
    {SyncVultureKill, 8, kPlaying, Kills::EatAsVulture, All},
};

const RequestRule* RuleFor(const MatchState& match, BrocastType code, size_t fieldBytes) {
    const auto rule = std::ranges::find(kRules, code, &RequestRule::code);
    if (rule == std::end(kRules)) return nullptr;
    const bool fits = rule->fieldBytes == kHoldsText || static_cast<size_t>(rule->fieldBytes) == fieldBytes;
    const bool inTurn = (rule->phases & Bit(match.phase)) && rule->onlyIn.value_or(match.mode) == match.mode;
    return fits && inTurn ? rule : nullptr;
}

} // namespace

void Match::Request(PlayerId sender, std::string_view body) {
    Player* player = state_.Find(sender);
    if (!player || !player->present || body.size() < sizeof(BrocastType) || body.size() > kLongestBody) return;

    Packet fields;
    fields.SetBytes(body);
    const auto code = static_cast<BrocastType>(fields.ReadInt());
    const RequestRule* rule = RuleFor(state_, code, body.size() - sizeof(BrocastType));
    if (!rule || (code == SyncRobCard && !setup_.sellsGhostCards)) return;

    Call call{state_, random_, *player, fields};
    try {
        if (!rule->handler(call)) return;
    } catch (const std::out_of_range&) {
        return; // A text was cut short or not UTF-8. Handlers read all their fields before they change anything.
    }
    if (rule->relay == ToServer) return Settle();
    const bool forTheDead = rule->wordsOfTheDeadForTheDead && !player->alive;
    state_.outbox.push_back({sender, rule->relay, std::string(body), forTheDead});
    Settle();
}

} // namespace server
