#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Button.h"

namespace engine {

class Label;

/// A choice among texts. A click opens the list.
class Dropdown final : public Control {
public:
    std::vector<std::string> options;
    Ref<Label> caption;
    /// The prefab of the open list; its rows call `Choose`, and a click beside them `Close`.
    std::function<Ref<SceneObject>(Dropdown&)> buildList;
    Signal<int> changed;

    int Value() const { return value_; }
    /// Clamps, and emits `changed` when it is a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    void Choose(int index);
    void Close();

private:
    void Awake() override;
    void OnDisable() override { Close(); }

    Ref<SceneObject> list_;
    int value_ = 0;
};

} // namespace engine
