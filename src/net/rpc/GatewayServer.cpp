/*
 * Runs a cycle: a check gets the server list and asks RpcClient to connect, and the client reports
 * back through the OnServer methods. Success clears the failure counters and logs in, while a
 * failure or a lost connection schedules another check. Disable stops the cycle, and
 * MAX_AUTO_RETRY_TIMES bounds the attempts between two connections or resets.
 */
#include "net/rpc/GatewayServer.h"

#include <fmt/format.h>

#include "app/config/DevConfig.h"
#include "app/config/JsonFields.h"
#include "app/progress/DataPersist.h"
#include "engine/Application.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Http.h"
#include "engine/time/Time.h"
#include "net/rpc/RpcClient.h"
#include "net/rpc/RpcRecords.h"
#include "net/rpc/SecretBox.h"

using namespace engine;

namespace {

constexpr char kAccountKey[] = "pyem528768";
constexpr char kPasswordKey[] = "svbxycuc813087";
constexpr double kClockStepSeconds = 20;
/// Attempts that a list serves after the one that fetched it.
constexpr int kListReuses = 2;

static_assert(std::string_view(DevConfig::ClientVersion).size() > 1, "The list's address needs the client's version");

// The third failure still waits 1 to 5 s, the fourth 10 to 30 s and the eleventh 60 to 300 s. The
// random part keeps clients that were cut off together from returning together.
float BackOffSeconds(int failures) {
    if (failures <= 3) return Random().Range(1.0f, 5.0f);
    return failures <= 10 ? Random().Range(10.0f, 30.0f) : Random().Range(60.0f, 300.0f);
}

/// With the status `None` when the text is no list.
GatewayServer::ServerList ParseList(const std::string& text) {
    using R = GatewayServer::ServerList;
    try {
        R list;
        ReadFields<R>(ParseDocument(text),
                      {JSON_FIELD(R, status), JSON_FIELD(R, msg), JSON_FIELD(R, list), JSON_FIELD(R, url)}, list);
        return list;
    } catch (const std::exception&) {
        // Fields read before the error are dropped too, so Check never sees half a list.
        return {};
    }
}

} // namespace

std::vector<GatewayServer::ServerPairInfo> GatewayServer::ParseAddresses(const std::vector<std::string>& list) {
    constexpr size_t kNumbersInAddress = 4;
    std::vector<ServerPairInfo> addresses;
    try {
        for (const std::string& entry : list) {
            const auto halves = Split(entry, ":");
            if (halves.size() != 2) continue;
            // The port is parsed before the address is examined, so a bad port voids the list even
            // in an entry whose address would only be skipped.
            const int port = Parse<int>(halves[1]);
            const auto pieces = Split(halves[0], ".");
            if (pieces.size() != kNumbersInAddress) continue;

            std::vector<int> numbers;
            for (const std::string& piece : pieces) numbers.push_back(Parse<int>(piece));
            addresses.push_back({fmt::format("{}", fmt::join(numbers, ".")), port});
        }
    } catch (const std::invalid_argument&) {
        return {};
    }
    return addresses;
}

void GatewayServer::OnCheckVersionResult(bool ok) {
    if (Disable) return;
    if (!ok) return RpcClient::ins()->Disconnect(/*force=*/true);
    // Just one check may run at a time, since two would share and advance the same counters.
    TryStopCoroutine();
    _co_check_ = StartRoutine(Check());
}

void GatewayServer::CheckStatus() {
    if (!Disable && !RpcClient::ins()->IsConnected()) TryStopCoroutine();
}

void GatewayServer::OnServerConnected() {
    total_faild_times = RetryTimes = 0;
    // A stored password that cannot be opened goes out as an empty one, and the login is still
    // sent.
    const Login login{DataPersist::GetString(kAccountKey),
                      SecretBox::Open(DataPersist::GetString(kPasswordKey)).value_or("")};
    RpcClient::ins()->SendRequest("login", "login", login.ToJson(), &OnLoginReply);
}

void GatewayServer::OnLoginReply(const RpcRespone& reply) {
    // A timed-out login has no protocol. Like a refused one, it leaves the stored account as it
    // was.
    if (!reply.protocol) return;
    const auto account = RpcClient::Decode<rpc::PlayerBaseInfo>(reply.protocol->pb());
    if (account.ret() != 0) return;

    Log::Info("uuid1:{}", account.uuid());
    // The account from the reply replaces the stored one, so the next login uses what the server
    // last returned. The password is sealed before it is stored, matching the Open in
    // OnServerConnected.
    DataPersist::SetString(kPasswordKey, SecretBox::Seal(account.password()));
    DataPersist::SetString(kAccountKey, account.uuid());
    DataPersist::Save();
    Log::Info("login ok");
}

void GatewayServer::OnServerDisconnected() {
    CheckStatus();
    // This delay comes on top of the back-off inside Check. If Disable is set in the meantime, the
    // delayed call does nothing.
    After(Random().Range(5.0f, 15.0f), [this] { OnCheckVersionResult(true); });
}

void GatewayServer::OnServerConnectFaild() {
    if (!Disable) OnServerDisconnected();
}

void GatewayServer::Awake() {
    // The first instance stays for the whole run, and a later scene's copy removes itself before
    // it can start a second cycle.
    if (ins) return Object().DestroyNow();
    ins = this;
    Object().KeepAcrossScenes();
}

void GatewayServer::Start() {
    realTimeTick = Time::RealNow();
    OnCheckVersionResult(true);
}

void GatewayServer::Update() {
    const double elapsed = Time::RealNow() - realTimeTick;
    if (elapsed <= kClockStepSeconds) return;
    realTimeTick = Time::RealNow();
    // The client gets the real time that has passed, which may exceed the step after a long frame.
    RpcClient::ins()->UpdateTimeOut(static_cast<float>(elapsed));
}

Routine GatewayServer::Check() {
    // The wait uses the failures so far, so the first attempt starts at once.
    if (total_faild_times > 0) co_await RealSeconds(BackOffSeconds(total_faild_times));
    ++_cache_use_times;
    // An attempt counts as failed from its start, and just a connection clears the count, so one
    // that is stopped midway also lengthens the next wait.
    ++total_faild_times;
    // Attempts 1 and 2 go on and the third ends here, until a connection or ResetTryTimes sets the
    // count back.
    if (++RetryTimes > MAX_AUTO_RETRY_TIMES) co_return;

    // The download sets the use count to 0, so the next two attempts raise it to 1 and 2 and reuse
    // the list. The one after reaches 3 and fetches again.
    if (!_cache || _cache_use_times > kListReuses) co_await DownloadList();
    Log::Info("{}", _cache.value_or(""));

    const ServerList servers = ParseList(_cache.value_or(""));
    if (servers.status == ServerStatus::OK) {
        ConnectToOneOf(servers.list);
    } else if (servers.status == ServerStatus::Unable || servers.status == ServerStatus::Version) {
        // Nothing in this class lowers the flag again, so later checks and reconnects return
        // early.
        Disable = true;
    } else {
        co_await RealSeconds(Random().Range(0.1f, 2.0f));
        CheckStatus();
    }
}

Routine GatewayServer::DownloadList() {
    Log::Info("cache is missing try get from server");
    const std::string url = fmt::format("{}{}/serverlist_{}.json", Application::Setting(kListSetting),
                                        DevConfig::ClientVersion, DevConfig::DownloadSources);
    Log::Info("GatewayServer:{}", url);

    const HttpResponse response = co_await Http::Get(url);
    // A failed download keeps the previous list, which then serves this attempt. The use count
    // restarts either way.
    if (response.Ok()) _cache = response.body;
    _cache_use_times = 0;
}

void GatewayServer::ConnectToOneOf(const std::vector<std::string>& list) {
    const auto addresses = ParseAddresses(list);
    if (addresses.empty()) return;
    // One address is tried per check, and the random pick spreads players over the gateways.
    const ServerPairInfo& chosen = Random().Pick(addresses);
    RpcClient::ins()->Connect(chosen.ip, chosen.port);
}
