#include <algorithm>
#include <cmath>

#include "engine/base/Checked.h"
#include "protocol/WorldEdge.h"
#include "server/match/Dealer.h"
#include "server/match/Rules.h"

// Names, looks and the ghost card: what the players settle in the waiting room.

namespace server::Lounge {
namespace {

bool Wear(Call& call, int32_t Outfit::* piece) {
    const int16_t index = call.fields.ReadShort();
    if (index < 0) return false;
    call.sender.outfit.*piece = index;
    return true;
}

} // namespace

bool Introduce(Call& call) {
    const PlayerId claimed = call.fields.ReadLong();
    const std::string name = call.fields.ReadString();
    call.fields.ReadString();
    const engine::Vec3 position{call.fields.ReadFloat(), call.fields.ReadFloat(), call.fields.ReadFloat()};
    if (claimed != call.sender.id || !InWorld(position) || !std::isfinite(position.z)) return false;
    if (!name.empty()) call.sender.name = name;
    call.sender.sampleDue = !call.sender.alive || call.sender.sampleDue; // The event resets the status bits.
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
