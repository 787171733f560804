#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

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
constexpr unsigned kReady = Bit(Phase::Ready);
constexpr unsigned kAlways = ~0u;
constexpr std::optional<GameMode> kAnyMode;
constexpr bool kDeadToTheDead = true;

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
    int fieldBytes = 0;
    unsigned phases = 0;
    bool (*handler)(Call&) = nullptr;          ///< None for a code that the server alone makes.
    ChannelType relay = ChannelType::ToServer; ///< Where a granted request goes on to, whatever its sender asked.
    std::optional<GameMode> onlyIn;
    bool wordsOfTheDeadForTheDead = false; ///< As the clients' hearing rules have it, in and out of meetings.
};

using enum BrocastType;
using enum ChannelType;
using enum GameMode;

/// One for each code, indexed by code: the rules of `protocol/BrocastType.def`.
constexpr RequestRule kRules[] = {
    {},
#define REQUEST(bytes, phases, handler, relay, ...) {bytes, phases, handler, relay, __VA_ARGS__}
#define SERVERS_OWN RequestRule()
#define EVENT(name, code, request, event, receipt, rule) rule,
#include "protocol/BrocastType.def"
#undef EVENT
#undef SERVERS_OWN
#undef REQUEST
};

/// The length of the fields that `letters` name, in the letters of `protocol/BrocastType.def`; `kHoldsText` once a text
/// or a list makes it vary. Any other letter is not a constant.
constexpr int FieldBytes(std::string_view letters) {
    int bytes = 0;
    for (const char letter : letters) {
        switch (letter) {
            case 'b': bytes += 1; break;
            case 's': bytes += 2; break;
            case 'i':
            case 'f': bytes += 4; break;
            case 'p':
            case 'm': bytes += 8; break;
            case 't':
            case '*': return kHoldsText;
            default: throw std::invalid_argument("not a field letter");
        }
    }
    return bytes;
}

// A rule's byte count is the one that its request's letters give.
#define REQUEST(bytes, ...) std::optional<int>(bytes)
#define SERVERS_OWN std::optional<int>()
#define EVENT(name, code, request, event, receipt, rule)                       \
    static_assert((rule).value_or(FieldBytes(request)) == FieldBytes(request), \
                  #name "'s byte count in protocol/BrocastType.def is not that of its request's fields");
#include "protocol/BrocastType.def"
#undef EVENT
#undef SERVERS_OWN
#undef REQUEST

const RequestRule* RuleFor(const MatchState& match, BrocastType code, size_t fieldBytes) {
    const auto index = static_cast<int32_t>(code);
    if (index < 0 || index >= std::ssize(kRules) || !kRules[index].handler) return nullptr;
    const RequestRule* rule = &kRules[index];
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
    state_.outbox.push_back({sender, rule->relay, fields.CloneBytes(), forTheDead, /*relayed=*/true});
    Settle();
}

} // namespace server
