#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/bridge/Bridge.h"

/// Binds the phone's device-identifier class. It outlives scenes.
class BpAndroidTools : public Component {
public:
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr const char* ACCESS_LOCATION_EXTRA_COMMANDS = "android.permission.ACCESS_LOCATION_EXTRA_COMMANDS";

    static inline Ref<BpAndroidTools> ins;

    /// The identifier class bound to `gameObjectName`; none without an activity or the class. A failed `bind` is
    /// logged and still gives the class.
    static std::optional<BridgeClass> BindIdentifiers(std::string_view gameObjectName);

    void Init(const std::string& gameObjectName);
    /// 0 when the phone does not say.
    int getAndroidSDKInt() const;
    /// The engine's device identifier when the phone has none.
    std::string getDeviceId() const;
    void EnableDebug() const;

    // Asking is `AndroidPermission`'s job; here everything counts as granted.
    bool CheckPermission(const std::string&) const { return true; }
    bool CheckPermission(const std::vector<std::string>&) const { return true; }
    void RequestPermissions(const std::vector<std::string>& wanted) const;

private:
    void Awake() override;
    void Start() override;

    /// The empty `Result` without a bridge, and when the call fails.
    template <class Result, class... Args>
    Result Ask(std::string_view method, Args... args) const;

    std::optional<BridgeClass> _mgrJC;
    std::vector<std::string> permissions = {RECORD_AUDIO};
};
