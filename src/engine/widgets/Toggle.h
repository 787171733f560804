#pragma once

#include <vector>

#include "engine/widgets/Button.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowsNone = false;

    void Add(Ref<Toggle> toggle);

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

/// A check box or a tab.
class Toggle final : public Control {
public:
    Signal<bool> changed;
    /// Active while the toggle is on, and while it is off. Either may be empty.
    Ref<SceneObject> onLook, offLook;

    bool IsOn() const { return on_; }
    /// Emits `changed` when it is a change, after the group's other toggle has gone off.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

private:
    friend class ToggleGroup;

    void Awake() override;
    void Set(bool on, bool notify);

    Ref<ToggleGroup> group_;
    bool on_ = false;
};

} // namespace engine
