/*
 * Draws the entry of one suit from what SuitProgress knows and sends its clicks on as messages
 * that carry the entry. Refresh must come before UpdateSelectState, which reads suitData.
 */
#include "lobby/suits/SuitItem.h"

#include <fmt/format.h>

#include "app/global/Cosmetics.h"
#include "core/bus/MsgFacade.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "lobby/suits/SuitProgress.h"

void SuitItem::Refresh(std::shared_ptr<SuitData> data) {
    suitData = std::move(data);
    isUnlock = SuitProgress::IsEarned(*suitData);
    Object().SetName(suitData->name);

    const Color tier = Color::Parse(suitData->CnameType).value_or(Color::White);
    suitItemName->SetText(LanguageConfig::Pick(suitData->Cname));
    suitItemName->SetColor(tier);
    niche->SetColor(engine::Lerp(tier, Color::White, 0.55f));
    suitImg->SetSprite(suitData->LoadIcon());

    // Capped at the price, so 7 paid towards 5 reads 5/5 and the bar cannot overfill.
    const int price = SuitProgress::PriceOf(*suitData), paid = std::min(SuitProgress::PaidFor(*suitData), price);
    // A price of 0 leaves the bar empty instead of dividing by zero.
    slider->SetFill(price > 0 ? static_cast<float>(paid) / static_cast<float>(price) : 0);
    numTxt->SetText(fmt::format("{}/{}", paid, price));
    lockImg->SetActive(!isUnlock);
    // The cue needs both: a suit still locked and one that can be earned.
    videoCue->SetActive(!isUnlock && SuitProgress::CanBeEarned(*suitData));
    wearCue->SetActive(isUnlock);
    trialTxt->SetActive(SuitProgress::IsOnTrial(*suitData));
}

void SuitItem::UpdateSelectState(const std::string& suitName) {
    selectImg->SetActive(suitName == suitData->name);
}

void SuitItem::OnClick() {
    MsgFacade::SendMsg(MsgType::OnClickSuit, this);
}
