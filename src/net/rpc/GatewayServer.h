#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"

struct RpcRespone;

/// Brings the RPC channel up and keeps it up: picks a gateway from a downloaded list, logs in, drives the client's
/// clock and reconnects with back-off. The channel runs only in a scene that holds one, and none of ours does.
class GatewayServer : public Component {
public:
    enum class ServerStatus { None, OK, Unable, Version };

    struct ServerList {
        ServerStatus status = ServerStatus::None;
        std::string msg;
        std::vector<std::string> list;
        std::string url;
    };

    struct ServerPairInfo {
        std::string ip;
        int port = 0;

        bool operator==(const ServerPairInfo&) const = default;
    };

    /// The setting that holds the list's base address, which ends in a slash.
    static constexpr char kListSetting[] = "rpcServerListUrl";
    static constexpr int MAX_AUTO_RETRY_TIMES = 2;
    static inline Ref<GatewayServer> ins;

    /// The entries of the form a.b.c.d:port. Others are skipped, but one bad number voids the whole list.
    static std::vector<ServerPairInfo> ParseAddresses(const std::vector<std::string>& list);

    /// True starts a new check of the list; false disconnects.
    void OnCheckVersionResult(bool ok);
    void CheckStatus();
    void TryStopCoroutine() { _co_check_.Stop(); }
    /// Allows automatic attempts again.
    void ResetTryTimes() { RetryTimes = 0; }

    // From the RPC client.
    void OnServerConnected();
    void OnServerDisconnected();
    void OnServerConnectFaild();

    /// The list has said that the service is unavailable or this version refused.
    bool Disable = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Routine Check();
    Routine DownloadList();
    static void ConnectToOneOf(const std::vector<std::string>& list);
    static void OnLoginReply(const RpcRespone& reply);

    RoutineHandle _co_check_;
    double realTimeTick = 0;
    int RetryTimes = 0;
    int total_faild_times = 0;
    int _cache_use_times = 0;
    std::optional<std::string> _cache;
};
