/*
 * Takes a card through two phases. ClickCard slides it from `orignPos` to `startPos`, and
 * OnCardInserted then sets `isSwipe`, without which OnSwipe and EndSwipe ignore the drag.
 * CheckSuccess judges the place first and the time after it. Refuse puts the card back at
 * `startPos` but leaves `isSwipe` set, so the next drag is a new try.
 */
#include "tasks/planet/timing/MSwipeCard.h"

#include "core/language/LanguageConfig.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/UiRect.h"
#include "tasks/framework/EventData.h"

using namespace engine;

namespace {

constexpr float kInsertSeconds = 0.5f;
constexpr float kEndTolerance = 20;
constexpr float kStill = 0.01f; ///< Of a card at rest, from where it was put.
constexpr double kQuickestSwipe = 0.5;
constexpr double kSlowestSwipe = 3;

} // namespace

void MSwipeCard::OnInit() {
    tipTxt->SetText(LanguageConfig::GetText("请刷卡"));
    // Comes before the card is put back, as a slide still running would move it away again and
    // then set `isSwipe`.
    Tween::KillAll(card->Object());
    Card().SetAnchoredPosition(orignPos);
    isSwipe = false;
    swipeCue->SetActive(false);
    for (const auto& lamp : lightsObj) lamp->SetActive(true);

    card->Rest();
    card->onClick = {this, &MSwipeCard::ClickCard};
    card->onBeginDrag = {this, &MSwipeCard::StartSwipe};
    card->onDrag = {this, &MSwipeCard::OnSwipe};
    card->onEndDrag = {this, &MSwipeCard::EndSwipe};
}

void MSwipeCard::ClickCard() {
    // A card already on its way is further than this from its resting place, so a second tap does
    // not start another slide.
    if (isSwipe || glm::distance(Card().AnchoredPosition(), orignPos) > kStill) return;
    Audio::Play("task/grab");
    Tween::KillAll(card->Object());
    // The two points are anchored positions, while the tween works on local ones, so only their
    // difference is used.
    const Vec2 start = card->Object().LocalPosition() + startPos - orignPos;
    Tween::MoveLocal(card->Object(), start, kInsertSeconds).OnComplete({this, &MSwipeCard::OnCardInserted});
}

void MSwipeCard::OnCardInserted() {
    isSwipe = true;
    lightsObj[Red]->SetActive(false);
    swipeCue->SetActive(true);
}

void MSwipeCard::StartSwipe() {
    // Starts the clock even for the drag that pulls the card out. If that drag outlasts the 0.5
    // second slide, it becomes the swipe itself, timed from here.
    startTime = Time::RealNow();
    Audio::Play("task/swipe");
    ClickCard(); // Pulling it from the wallet is as good as a tap.
}

void MSwipeCard::OnSwipe(const PointerEvent& event) {
    if (!isSwipe) return;
    for (const auto& lamp : lightsObj) lamp->SetActive(true);
    // Follows the pointer first, then reads the anchored position this gives, limits x to the slot
    // and fixes y. The order matters.
    card->Object().SetPosition(event.position);
    Card().SetAnchoredPosition({std::clamp(Card().AnchoredPosition().x, startPos.x, endPos.x), startPos.y});
}

void MSwipeCard::EndSwipe() {
    endTime = Time::RealNow();
    if (isSwipe) CheckSuccess();
}

void MSwipeCard::CheckSuccess() {
    // OnSwipe never lets the card past `endPos.x`, so measuring from one side is enough.
    if (endPos.x - Card().AnchoredPosition().x > kEndTolerance) return SwipeError();
    if (endTime - startTime < kQuickestSwipe) return SwipeToFast();
    if (endTime - startTime > kSlowestSwipe) return SwipeToSlow();
    SwipeOk();
}

void MSwipeCard::SwipeOk() {
    lightsObj[Red]->SetActive(false);
    Audio::Play("task/beep");
    tipTxt->SetText(LanguageConfig::GetText("已确认身份，谢谢。"));
    Finish();
}

void MSwipeCard::Refuse(std::string_view tip) {
    lightsObj[Green]->SetActive(false);
    Audio::Play("task/failure");
    tipTxt->SetText(LanguageConfig::GetText(tip));
    Card().SetAnchoredPosition(startPos);
}

UiRect& MSwipeCard::Card() const {
    return *card->Object().Get<UiRect>();
}
