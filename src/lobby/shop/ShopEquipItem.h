#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "lobby/shop/Wardrobe.h"

/// One entry of the shop's list: a hat, skin or pet with its price, or a colour.
class ShopEquipItem : public Component {
public:
    Ref<Image> img;
    Ref<Image> tierGlow;
    Ref<Image> ValueIcon;
    Ref<Label> ValueNumber;
    Ref<SceneObject> priceTag, ownedTag;
    Ref<SceneObject> lockImg, select, clockImg;
    Ref<SceneObject> forkImg; ///< Another player has this colour.

    EquipType type = EquipType::Hat;
    Wardrobe::Item data; ///< Null for a colour.
    bool equipFlag = false;
    bool unlockState = false; ///< It may be worn.
    bool clockState = false;  ///< But only for a time.

    void UpdateData(Wardrobe::Item row, EquipType kind);
    void ShowColor(int index);
    void SetTaken(bool taken);
    void Refresh();
    /// How the icon of `item` is painted: in the player's colours when the item takes the wearer's.
    static engine::Material IconPaint(const BaseEquipmentData& item);
    void UpdateSelectState(const std::string& name) { Select(data && name == data->name); }
    /// For a colour: selected when it is the stored one.
    void UpdateSelectState();
    void OnClick();

private:
    void Select(bool selected);

    int colorIdx_ = 0;
};

inline constexpr Vec2 kShopEntrySize{104, 124};
Ref<ShopEquipItem> BuildShopEquipItem(Node list);
