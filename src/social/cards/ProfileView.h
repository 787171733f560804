#pragma once

#include "core/Prelude.h"

class Payload;

namespace ZORP {

/// The player's own head and name on a menu. While shown, it follows the changes that other menus make.
class ProfileView : public Component {
public:
    Ref<Image> playerIcon;
    Ref<InputField> nameInput;

    void ShowHead(int headIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeName(const Payload& name);
    void ChangeHead(const Payload& headIndex);
};

} // namespace ZORP
