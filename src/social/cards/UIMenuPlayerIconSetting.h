#pragma once

#include <vector>

#include "social/cards/CardMenu.h"

/// One cell of the head picker. It is locked until it is first shown.
class PlayerIcon : public Component {
public:
    Ref<Image> playerIcon;
    Ref<SceneObject> selectCircle, lockCircle;
    bool isLocked = true;

private:
    void OnEnable() override {
        lockCircle->SetActive(false);
        isLocked = false;
    }
};

namespace ZORP {

/// The head picker. Its selection stays from one opening to the next.
class UIMenuPlayerIconSetting : public CardMenu {
public:
    Ref<SceneObject> content, okBtn;

    void OnClickToChoisePlayerIcon();

private:
    void Start() override;
    void OnClickToSelect(int headIndex);

    std::vector<Ref<PlayerIcon>> playerIcons;
    int iconIndex = 0;
};

} // namespace ZORP
