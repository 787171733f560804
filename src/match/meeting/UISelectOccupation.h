#pragma once

#include <vector>

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"

class Actor;
class UISelectButton;
class UISelectOccupation;

/// One entry of the Assassin's picker.
class UISelectOccupationItem : public Component {
public:
    void Init(Ref<UISelectOccupation> picker, EnumType::OccupationType occupation);
    void OnClickItem();

    Ref<Label> Name;
    Ref<Image> Badge;
    Ref<UISelectButton> Item;
    EnumType::OccupationType OccupationType = EnumType::OccupationType::None;

private:
    Ref<UISelectOccupation> uISelectOccupation;
};

/// The Assassin's guess at one player's occupation, out of those that the geese and neutrals of this match have.
class UISelectOccupation : public Component {
public:
    void Init(Ref<Actor> target);
    void OnClickItem(EnumType::OccupationType occupation);
    void SetSelect(int index);
    void OnClickSendKill();
    void OnClickClose() { Object().SetActive(false); }

    Ref<SceneObject> Parent;
    Ref<Label> Question;
    std::vector<Ref<UISelectOccupationItem>> Items;
    int CurSelectIndex = 0;

private:
    Ref<Actor> actor;
};

Ref<UISelectOccupation> BuildSelectOccupation(Node parent);
Ref<UISelectOccupationItem> BuildSelectOccupationItem(Node parent);
