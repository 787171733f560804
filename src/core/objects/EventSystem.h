#pragma once

#include "core/Prelude.h"
#include "core/objects/Vector.h"

namespace Logic {

/// Makes the RPC client's instance unless it exists. Defined with that client.
void EnsureRpcClient();

/// Drives the shared `EventDispatcher`, and the `Update` of the objects listed with it, once a frame.
class EventSystem : public Component {
public:
    /// The newest one, until any is destroyed.
    static inline Ref<EventSystem> ins;

    void AddEvent_Update(const GAObjectPtr& obj);
    void RemoveEvent_Update(const GAObjectPtr& obj);
    bool IsExist(const GAObjectPtr& what) const { return listUpdate_.Contains(what); }
    void Clear() { listUpdate_.Clear(); }

private:
    void Awake() override { ins = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Vector listUpdate_;
};

} // namespace Logic
