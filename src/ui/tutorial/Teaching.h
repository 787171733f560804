#pragma once

#include <array>
#include <vector>

#include "core/screens/BaseUI.h"

/// The picture book "Teaching". It opens at its first page.
class Teaching : public BaseUI {
public:
    void OnClick(SceneObject& go);

    std::vector<Ref<SceneObject>> PIC;
    std::vector<Ref<Image>> dots;       ///< One for each page.
    std::array<Ref<Button>, 2> buttons; ///< Left and right.

private:
    void OnEnable() override { TurnTo(0); }
    void TurnTo(int page);

    int coordinate = 0;
};

Ref<Teaching> BuildTeaching(Node parent);
