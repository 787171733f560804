/*
 * Offers a pet for watching a video, then swaps the offer for a notice that the pet is lent.
 * OnEnable fills both dialogs from the pet on offer, and the video's callback starts the trial.
 * The builder supplies the references, which have to be set before the component is enabled.
 */
#include "lobby/activity/PetTrial.h"

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "app/progress/PetTrialRecord.h"
#include "core/kit/Motions.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/activity/ActivityLayout.h"
#include "ui/rewards/Rewards.h"

void PetTrial::OnClickTry() {
    // Asked again at the click, because the offer may have changed since the window opened.
    const auto pet = PetTrialRecord::Offered();
    if (!pet) return;
    // The callback can outlive the window, so it holds the name by value and checks the window.
    // The trial begins even if the window is gone.
    Rewards::OfferVideo("PetTry", [name = pet->name, window = Ref(this)] {
        PetTrialRecord::Begin(name);
        if (window) window->ShowLent(true);
    });
}

void PetTrial::OnEnable() {
    // Comes before the early return, so a reopened window goes back to the offer even without a
    // pet.
    ShowLent(false);
    const auto pet = PetTrialRecord::Offered();
    if (!pet) return;
    petTryImg->SetSprite(pet->LoadIcon());
    lentPetImg->SetSprite(pet->LoadIcon());
    petNameTxt->SetText(LanguageConfig::Pick(pet->Cname));
}

// Keeps exactly one of the two dialogs active.
void PetTrial::ShowLent(bool lent) {
    offer->SetActive(!lent);
    getTrailPet->SetActive(lent);
}

Ref<PetTrial> BuildPetTrial(Node parent) {
    const Node screen = parent.Screen("PetTry");
    const auto trial = screen.Add<PetTrial>();
    const DialogLook look{.size = {500, 440}, .title = "宠物试用"};
    const Place showcase{Anchor::Top, {0, -50}, {200, 200}};
    const Place answer{Anchor::Bottom, {0, 34}, {280, 68}};

    const Node offer = screen.Dialog(look);
    offer.Add<PopIn>();
    trial->offer = offer;
    trial->petTryImg = BuildPrizeShowcase(offer, {}, showcase);
    trial->petNameTxt = offer.Label("Name", {Anchor::Top, {0, -240}, {420, 44}}, {.size = 30});
    offer.Label("Hint", {Anchor::Top, {0, -286}, {440, 36}},
                {.text = "看一段视频，带它玩一局", .size = 21, .color = Palette::Faded});
    offer.Button("ADPetBtn", answer, {.text = "免费试用", .tone = Tone::Amber, .icon = "icons/video"})
        .OnClick(trial, &PetTrial::OnClickTry);
    offer.CloseButton();

    const Node lent = screen.Dialog(look).Hidden();
    // Both dialogs come from the same call, so the name tells this one apart in the tree.
    lent.Object().SetName("GetTrailPet");
    trial->getTrailPet = lent;
    trial->lentPetImg = BuildPrizeShowcase(lent, {}, showcase);
    lent.Label("Hint", {Anchor::Top, {0, -256}, {420, 66}}, {.text = "下一局它会跟着你！", .size = 26, .wrap = true});
    lent.Button("Close", answer, {.text = "确定"});
    return trial;
}
