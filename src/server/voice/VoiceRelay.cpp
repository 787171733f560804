#include "server/voice/VoiceRelay.h"

#include <cmath>

#include "engine/base/Checked.h"
#include "engine/base/Clock.h"
#include "engine/base/Settings.h"
#include "protocol/OuterOpcode.h"
#include "protocol/Voice.pb.h"
#include "protocol/VoiceWire.h"

namespace server {
namespace {

using protocol::VoiceResult;

/// Twice the honest rate, for a client that catches up. More could fill the listeners' queues and cut them off.
constexpr int kMaxFramesPerSecond = 2 * protocol::kVoiceFramesPerSecond;
/// How soon a speaker who has died is heard by the dead alone: as soon as the clients' own rules would cut them off.
constexpr double kGhostCheckSeconds = 0.2;

V2C_Answer AnswerWith(VoiceResult result) {
    V2C_Answer answer;
    answer.set_result(static_cast<int32_t>(result));
    return answer;
}

} // namespace

VoiceRelay::VoiceRelay(const engine::Settings& settings, const engine::Clock& clock, Seating seating,
                       VoiceTickets* tickets, double entrySeconds, Haunting ghosts)
    : appId_(settings.Get(protocol::kVoiceAppIdSetting)),
      secret_(settings.Get(protocol::kVoiceSecretSetting)),
      clock_(clock),
      seating_(std::move(seating)),
      ghosts_(std::move(ghosts)),
      tickets_(tickets),
      entrySeconds_(entrySeconds) {}

void VoiceRelay::OnMessage(Connection& connection, const NetMessage& message) {
    if (connection.Account() != kNoAccount) {
        const auto* speech = dynamic_cast<const VoiceSpeech*>(&message);
        if (!speech) throw std::runtime_error(protocol::NameOf(message) + " is no speech");
        return PassOn(connection.Account(), *speech);
    }

    if (const auto* enter = dynamic_cast<const C2V_EnterRoom*>(&message)) {
        connection.Send(Enter(connection, *enter));
    } else if (const auto* upload = dynamic_cast<const C2V_Upload*>(&message)) {
        connection.Send(Upload(*upload));
    } else if (const auto* download = dynamic_cast<const C2V_Download*>(&message)) {
        // A close would cut off what the socket has not taken yet. The client closes, or the time for admission ends.
        return connection.Send(Download(*download));
    }
    if (connection.Account() == kNoAccount) connection.Close();
}

void VoiceRelay::OnClosed(Connection& connection) {
    std::erase_if(members_, [&](const auto& member) { return member.second.connection.get() == &connection; });
}

void VoiceRelay::Update() {
    const double now = clock_.Seconds();
    if (now < nextUpdateAt_) return;
    nextUpdateAt_ = now + 1;

    clips_.Expire(now);
    for (auto& [account, member] : members_) {
        member.framesThisSecond = 0;
        if (seating_(account) != member.room) member.connection->Close();
        SeeWhetherGhost(account, member);
    }
}

std::optional<VoiceRelay::Caller> VoiceRelay::Check(const std::string& auth, Access access) const {
    const auto identity = protocol::CheckUserAuthBuffer(auth, secret_);
    if (!identity || identity->appId != appId_) return std::nullopt;
    const auto account = engine::TryParse<int64_t>(identity->userId);
    const auto room = account && *account != kNoAccount ? seating_(*account) : std::nullopt;
    if (!room || identity->roomId != (access == Access::Room ? std::to_string(*room) : "")) return std::nullopt;
    if (TakenOnce(*account) &&
        (!Fresh(*identity) || !tickets_->Admit(*account, identity->ticket, identity->sequence, access))) {
        return std::nullopt;
    }
    return Caller{*account, *room};
}

/// Bots hold no login; only the server's secret signs for them.
bool VoiceRelay::TakenOnce(AccountId account) const {
    return tickets_ && account <= kLastAccountId;
}

V2C_Answer VoiceRelay::Enter(Connection& connection, const C2V_EnterRoom& request) {
    const auto caller = Check(request.auth(), Access::Room);
    if (!caller) return AnswerWith(VoiceResult::Refused);
    const bool once = TakenOnce(caller->account);

    Member& member = members_[caller->account];
    if (member.connection) {
        // An entry taken once is the owner's own, so it replaces one that may have gone stale. Any other could have
        // been overheard, so while the first comer is still there it is refused.
        if (!once && member.connection->IsOpen() && member.room == caller->room)
            return AnswerWith(VoiceResult::Refused);
        member.connection->Close();
    }
    member = {connection.shared_from_this(), caller->room};
    SeeWhetherGhost(caller->account, member);
    connection.Admit(caller->account);
    return AnswerWith(VoiceResult::Ok);
}

bool VoiceRelay::Fresh(const protocol::VoiceIdentity& identity) const {
    // In doubles, since the time is the caller's to choose and a difference of two such could overflow.
    const double apart = static_cast<double>(identity.time) - static_cast<double>(clock_.UnixMillis());
    return std::abs(apart) <= entrySeconds_ * 1000;
}

V2C_Answer VoiceRelay::Upload(const C2V_Upload& request) {
    const auto caller = Check(request.auth(), Access::Messages);
    if (!caller) return AnswerWith(VoiceResult::Refused);
    if (request.clip().size() > protocol::kMaxClipBytes) return AnswerWith(VoiceResult::BadFile);

    V2C_Answer answer;
    answer.set_fileid(clips_.Put(caller->account, caller->room, request.clip(), clock_.Seconds()));
    return answer;
}

V2C_Answer VoiceRelay::Download(const C2V_Download& request) const {
    const auto caller = Check(request.auth(), Access::Messages);
    if (!caller) return AnswerWith(VoiceResult::Refused);
    auto clip = clips_.Get(request.fileid(), caller->room);
    if (!clip) return AnswerWith(VoiceResult::NoSuchFile);

    V2C_Answer answer;
    answer.set_clip(std::move(*clip));
    return answer;
}

void VoiceRelay::PassOn(AccountId speaker, VoiceSpeech speech) {
    if (speech.frame().size() > protocol::kMaxVoiceFrameBytes) throw std::runtime_error("its speech frame is too long");
    Member& from = members_.at(speaker);
    if (++from.framesThisSecond > kMaxFramesPerSecond) return;
    if (clock_.Seconds() - from.ghostSeenAt >= kGhostCheckSeconds) SeeWhetherGhost(speaker, from);

    speech.DiscardUnknownFields();
    speech.set_userid(std::to_string(speaker));
    for (const auto& [account, member] : members_) {
        const bool hears = member.room == from.room && (member.ghost || !from.ghost);
        if (account != speaker && hears) member.connection->Push(speech, speaker);
    }
}

void VoiceRelay::SeeWhetherGhost(AccountId account, Member& member) {
    member.ghost = ghosts_ && ghosts_(account);
    member.ghostSeenAt = clock_.Seconds();
}

} // namespace server
