/*
 * Takes a card through a fixed order of steps: one button pops it up, the next turns it over, and
 * only then can it be dragged to its slot. The panel chooses the card's side, while the
 * MoveBoardingPass on the card changes the screen as it moves. A placed card calls
 * TheMissionComplete, which turns the screen green and finishes the task.
 */
#include "tasks/planet/carry/CheckBoardingPass.h"

#include "app/global/XGlobal.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

void CheckBoardingPass::OnInit() {
    beginGameBtn->SetActive(true);
    flipCardBtn->SetActive(false);
    card->Object().SetActive(false);
    card->Object().Get<MoveBoardingPass>()->ReturnToRest();
    ShowSide(true);

    const auto player = Actor::Local();
    playerNameTxt->SetText(player ? player->playerName : "");
    playerHeadImg->SetSprite(Random().Pick(headImgs));
    XGlobal::Instance->SetPlayerImgColor(playerHeadImg, player ? player->colorIdx : 0);
}

void CheckBoardingPass::BeginGame() {
    beginGameBtn->SetActive(false);
    flipCardBtn->SetActive(true);
    Effects::PopIn(card->Object());
    Audio::Play("task/swipe");
}

void CheckBoardingPass::FlipCard() {
    flipCardBtn->SetActive(false);
    ShowSide(false);
    Effects::Pulse(card->Object());
    Audio::Play("task/swipe");
}

void CheckBoardingPass::TheMissionComplete() {
    detection->SetSprite(greenScreen);
    Log::Info("刷登记卡任务完成！");
    Finish();
}

void CheckBoardingPass::ShowSide(bool front) {
    card->SetSprite(front ? frontCard : backCard);
    // The front's print is made of child objects, which swapping the sprite would not hide.
    for (const auto& detail : card->Object().Children()) detail->SetActive(front);
    // Dragging is tied to the back, so OnInit's ShowSide(true) also locks the card again.
    card->Object().Get<MoveBoardingPass>()->allowMove = !front;
    dragCue->SetActive(!front);
    dragCue->SetAsLastSibling();
}

void MoveBoardingPass::ReturnToRest() {
    Object().SetLocalPosition(restPosition);
    checkBoarding->detection->SetSprite(checkBoarding->redScreen);
}

void MoveBoardingPass::OnMoved() {
    checkBoarding->detection->SetSprite(IsNearSlot() ? checkBoarding->progressScreen : checkBoarding->redScreen);
}
