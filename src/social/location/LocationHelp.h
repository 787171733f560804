#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "platform/bridge/Bridge.h"

namespace ZORP {

/// Finds the device's position when asked, and sends it to the gate once in a run. It outlives scenes.
class LocationHelp : public Component {
public:
    static constexpr const char* ACTION_LOCATION_SOURCE_SETTINGS = "android.settings.LOCATION_SOURCE_SETTINGS";

    static Ref<LocationHelp> ins() { return instance; }

    /// 0 asks the location service; any other value asks the bridge.
    int useType = 0;
    double Latitude = -1, Longitude = -1;
    bool isLocationOK = false;

    /// Starts afresh when a fix is already being sought.
    void BeginGetLocation();
    /// `param` is "latitude#longitude"; anything else is logged and ignored.
    void OnLocationComplete(const std::string& param);

    void ShowToast(const std::string& tag, const std::string& message) const;
    void OpenActivity(const std::string& url) const;
    void EnableDebug() const;
    void InitLocation() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { instance = nullptr; }

    Routine SeekFix();
    Routine AskLocationService();
    template <class... Args>
    void Call(std::string_view errorPrefix, std::string_view method, Args... args) const;

    static inline Ref<LocationHelp> instance;
    std::optional<BridgeClass> mgrJC;
    bool isSendGps = false;
};

} // namespace ZORP
