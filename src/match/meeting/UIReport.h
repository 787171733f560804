#pragma once

#include <vector>

#include "core/screens/BaseUI.h"

/// The form for complaining about a player. It thanks the sender and sends nothing.
class UIReport : public BasePopUp {
public:
    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void Init();
    void OnClick(SceneObject& go);

    std::vector<Ref<Toggle>> reportTypeToggleList;
};

Ref<UIReport> BuildReport(Node parent);
