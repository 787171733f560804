#pragma once

#include <string>
#include <vector>

#include "core/screens/BaseUI.h"
#include "lobby/shop/Wardrobe.h"

class ActorAvatarView;
class PrizeReveal;
class ShopEquipItem;

/// The screen "shop": tabs of hats, skins, pets and colours beside a figure that tries them on. In the lobby a choice
/// is only stored; in a match it also goes to the other players, and only there is a colour kept.
class UIShop : public BaseUI {
public:
    Ref<Toggle> ClosetToggle, HatToggle, SkinToggle, PetToggle;
    Ref<ScrollView> scrollRect;
    Ref<ActorAvatarView> playerView;
    Ref<Label> goldText;
    Ref<PrizeReveal> gainTip;

    Ref<SceneObject> itemPanel; ///< Holds all that follows, which the colour tab has no use for.
    Ref<SceneObject> videoBtn, goldBtn, getPetChipBtn;
    Ref<Button> getTimeBtn;
    Ref<Label> goldEuqipText, petChipText, videoCountTxt;
    Ref<SceneObject> limitTimeUI, clothBonusObj;
    Ref<Label> limitTime, clothBonus;

    Ref<SceneObject> ColorPallete;            ///< Its buttons lie over the list's swatches.
    std::vector<Ref<SceneObject>> colorMarks; ///< The tick on the chosen colour.
    Ref<SceneObject> previewOnlyHint;

    /// "01天01:01:01", without the days when there are none.
    static std::string FormatTime(float seconds);

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void OnClick(SceneObject& go);
    void OnSwitchClick(EquipType type);
    void HatToggleValueChange(bool on) { OnToggle(EquipType::Hat, on); }
    void SkinToggleValueChange(bool on) { OnToggle(EquipType::Skin, on); }
    void PetToggleValueChange(bool on) { OnToggle(EquipType::Pet, on); }
    void OnColorClick(int index);

    /// Scrolls the list until the current entry's top middle is at the view's, as far as the list goes.
    void Location();
    void CenterOnItem(const UiRect& target);

    // The ways to get the current item.
    void GoldBuy();
    void WatchAD();
    void GetLimitTime();

private:
    void mHandMsg(MsgType msg, const Payload& body) override;

    void OnToggle(EquipType type, bool on);
    void SwitchToggle(EquipType type);
    void DressFigure();
    void ExtendItems(int count);
    void SetEquip(const std::string& curEquipName);
    void HandleEquipClick(Ref<ShopEquipItem> item);
    void SyncEquip();

    void UpdateItemPanel();
    void ShowClothBonus(const BaseEquipmentData& item);
    void AnnounceCurrentItem();
    Routine UpdateRemainTime();

    void SetColor();
    void ChooseColor(int index);
    void ConfirmColors(int takenMask);

    EquipType curSelectType = EquipType::Hat;
    int colorInt = 0;
    std::vector<Ref<ShopEquipItem>> shopItems; ///< A pool that never shrinks.
    Ref<ShopEquipItem> curSelectItem;          ///< Empty on the colour tab.
};

Ref<UIShop> BuildShop(Node parent);
