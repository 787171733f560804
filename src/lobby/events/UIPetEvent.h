#pragma once

#include "app/global/ServerTables.h"
#include "ui/activity/BaseActivity.h"

class PetActivity;
class PrizeReveal;

/// The screen "PetEvent": videos earn coupons, and coupons buy draws on its pages.
class UIPetEvent : public BaseActivity {
public:
    Ref<PetActivity> pages;
    Ref<Button> ADBtn;
    Ref<Label> numTxt, activityDate, nextPetDate, ADNum;
    Ref<Image> petImg; ///< The next period's pet.
    Ref<SceneObject> nextPetTitle, allOpenNote;
    Ref<PrizeReveal> getPage;
    Ref<SceneObject> conversion; ///< Says that a hat became gold.

    void OnClick();

private:
    void Start() override { ShowNextPet(); }
    void OnEnable() override;
    void OnDisable() override;
    void mHandMsg(MsgType msg, const Payload& body) override;

    void ShowNextPet();
    void ShowCoupons();
    void ShowPrize(const ServerTables::DrawDataBase& prize);
    void ShowGrant();
    void SetDrawing(bool drawing);

    bool isrepeat = false; ///< The running draw's hat was owned already.
};

Ref<UIPetEvent> BuildPetEvent(Node parent);
