#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"
#include "protocol/WorldEdge.h"
#include "server/PlayerText.h"
#include "server/match/Dealer.h"
#include "server/match/Rules.h"

// Names, looks and the ghost card: what the players settle in the waiting room.

namespace server::Lounge {
namespace {

/// For a newcomer whose account's name is no name at all.
constexpr std::string_view kNameless = "Goose";

bool Wear(Call& call, int32_t Outfit::* piece) {
    const int16_t index = call.fields.ReadShort();
    if (!InCatalogue(call.match.wardrobe, piece, index)) return false;
    call.sender.outfit.*piece = index;
    return true;
}

} // namespace

bool InCatalogue(const Outfit& wardrobe, int32_t Outfit::* piece, int32_t index) {
    return index >= 0 && index < wardrobe.*piece;
}

Outfit Wearable(const Outfit& wardrobe, Outfit outfit) {
    for (const auto piece : {&Outfit::hat, &Outfit::skin, &Outfit::pet}) {
        if (!InCatalogue(wardrobe, piece, outfit.*piece)) outfit.*piece = 0;
    }
    return outfit;
}

std::optional<std::string> NameFor(const MatchState& match, const Player& player, std::string_view wanted) {
    std::optional<std::string> name = UsableName(wanted);
    const auto takenByAnother = [&](const Player& other) { return other.id != player.id && other.name == *name; };
    if (!name || std::ranges::any_of(match.players, takenByAnother)) return std::nullopt;
    return name;
}

std::string EntryName(const MatchState& match, const Player& player) {
    if (auto name = NameFor(match, player, player.name)) return *name;
    const std::string base = UsableName(player.name).value_or(std::string(kNameless));
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : fmt::format(" {}", number);
        const std::string cut = engine::Utf16Slice(base, 0, kMaxNameLength - engine::Utf16Length(suffix));
        if (auto name = NameFor(match, player, std::string(engine::Trim(cut)) + suffix)) return *name;
    }
}

/// The others are told the name that the match has for the player, and once the player is held to the walls, the
/// place that the match has for it, since their clients put the player there.
bool Introduce(Call& call) {
    const PlayerId claimed = call.fields.ReadLong();
    const std::string name = call.fields.ReadString();
    call.fields.ReadString();
    engine::Vec3 position{call.fields.ReadFloat(), call.fields.ReadFloat(), call.fields.ReadFloat()};
    if (claimed != call.sender.id || !InWorld(position) || !std::isfinite(position.z)) return false;
    if (auto usable = NameFor(call.match, call.sender, name)) call.sender.name = std::move(*usable);
    if (Movement::HeldToRules(call.match, call.sender)) position = engine::Vec3(call.sender.position, position.z);
    call.sender.sampleDue = !call.sender.alive || call.sender.sampleDue; // The event resets the status bits.

    Packet relayed(BrocastType::SyncPlayerInfo);
    relayed.Write(call.sender.id).Write(call.sender.name).Write(std::string()); // The id of a device, always empty.
    relayed.Write(position.x).Write(position.y).Write(position.z);
    call.match.outbox.push_back({call.sender.id, ChannelType::ExceptMe, relayed.CloneBytes()});
    return true;
}

bool ChangeColor(Call& call) {
    const int wanted = call.fields.ReadByte();
    const auto& players = call.match.players;
    if (wanted >= kColorCount) return false;
    if (std::ranges::count(players, wanted, &Player::color) == 0) call.sender.color = wanted;

    int32_t taken = 0;
    for (const Player& player : players) taken |= 1 << player.color;
    const auto color = static_cast<uint8_t>(call.sender.color);
    call.match.Announce(call.sender.id, Packet(BrocastType::SyncChangeColor).Write(taken).Write(color));
    return true;
}

bool ChangeHat(Call& call) {
    return Wear(call, &Outfit::hat);
}

bool ChangeSkin(Call& call) {
    return Wear(call, &Outfit::skin);
}

bool ChangePet(Call& call) {
    return Wear(call, &Outfit::pet);
}

bool BuyGhostCard(Call& call) {
    auto& buyers = call.match.ghostCards;
    const bool granted = engine::Count(buyers) < HunterCount(engine::Count(call.match.players)) &&
                         std::ranges::count(buyers, call.sender.id) == 0;
    if (granted) buyers.push_back(call.sender.id);

    Packet packet(BrocastType::SyncRobCard);
    packet.Write(static_cast<uint8_t>(buyers.size()));
    for (const PlayerId buyer : buyers) packet.Write(buyer);
    if (granted) {
        call.match.Announce(call.sender.id, packet);
    } else {
        call.match.Tell(call.sender.id, packet); // Tells a late buyer that the cards are gone.
    }
    return granted;
}

bool Speak(Call& call) {
    const PlayerId claimed = call.fields.ReadLong();
    call.fields.ReadString();
    return claimed == call.sender.id;
}

} // namespace server::Lounge
