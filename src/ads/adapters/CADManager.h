#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/adapters/AdapterSpec.h"
#include "ads/adapters/IADManager.h"
#include "core/singletons/SingletonBehavior.h"
#include "platform/bridge/Bridge.h"

struct AdvertSlot;

/// The one mechanism of all adapters: it makes a network's bridge calls and turns its messages into the ad manager's
/// events. Until `InitSDK` has bound the bridge, nothing loads or shows.
class CADManagerBase : public IADManager {
public:
    /// Calls a setter by its name in the remote configuration. Throws for a name that this adapter lacks.
    void Set(std::string_view setter, const std::string& value);
    void SetAPPKEY(const std::string& key) override;
    void SetAPPID(const std::string& id) { APPID = id; }
    void SetPOSID(const std::string& key) override;
    EADStyle ADStyle() const final { return spec_.style; }
    EADSDKType SDKType() const final { return spec_.type; }

    void InitSDK() override;
    void ADLoad(const std::string& userId) override;
    bool ADShow() override;
    void ADClose() override;
    bool HasCached() override { return HasCachedAll(); }
    bool HasCachedAll();
    bool SwitchPos() final;

    /// Failed loads reach the ad manager only while this is set.
    bool m_WhenLoadFailIsReload = true;
    /// The current placement id.
    std::string ADUINT;

protected:
    explicit CADManagerBase(EADSDKType type) : spec_(AdapterSpec::Of(type)) {}

    /// `self` is this adapter as a component, on the object that bears its class's name.
    void Attach(Component& self);
    void OnStart();

private:
    void Bind(const BridgeValue& activity);
    void CallLoad(const std::string& userId);
    /// Runs `call`; a failure is logged after `errorText` and answers false.
    bool Guarded(std::string_view errorText, const std::function<void()>& call) const;
    void Announce(std::string_view text) const;
    std::string WithName(std::string_view text) const;

    // The messages.
    void Listen(Component& self);
    void OnLoaded(const std::string& text);
    void OnLoadFailed(const std::string& text);
    void OnShown();
    void OnCompleted();
    void OnSkipped();
    void OnClosed();
    void OnInitResult(const std::string& text) const;
    void Trace(std::string_view label, std::string_view message) const;

    const AdapterSpec& spec_;
    /// That of the adapter's class, which names its section of the configuration.
    std::string className_;
    /// Null for an adapter without a network behind it.
    const AdvertSlot* slot_ = nullptr;
    std::optional<BridgeClass> _plugin;
    std::string APPID;
    std::string APPKEY;
    std::vector<std::string> ADUINT_Arr;
    size_t curSelectADPos = 0;
    int closeCount = 0;
    bool m_IsDebug = false;
    /// From a completion to the close after it.
    bool m_IsCompleted = false;
};

/// Makes the adapter class `T` a singleton on an object named after it, to which its network sends the messages.
template <class T, EADSDKType Type>
class CADManager : public SingletonBehavior<T>, public CADManagerBase {
public:
    static constexpr EADSDKType kType = Type;

    CADManager() : CADManagerBase(Type) {}

protected:
    void OnAwake() override {
        this->Object().SetName(SimpleClassName(typeid(T)));
        Attach(*this);
    }
    void Start() override { OnStart(); }
};
