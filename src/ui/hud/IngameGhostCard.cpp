/*
 * Runs the sale of duck places, from the offer to the payment. `OfferGhostCard` fixes the price
 * and shows the cards, `Update` opens the button, and `BuyGhost` sends a request without taking
 * gold. Payment waits for `GetWerewolf` to name the local player among the buyers.
 */
#include <algorithm>

#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "core/ports/Reporter.h"
#include "core/screens/Tips.h"
#include "core/screens/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "net/battle/BattleServer.h"
#include "ui/hud/IngameContent.h"
#include "ui/rewards/Rewards.h"

namespace {

constexpr size_t kMostPlayersWithOneDuck = 8;
constexpr int kPriceRises = 5;
constexpr float kDealtFarEnough = 0.3f;
constexpr Color kUnavailable = Color::Hex(0x707070);
constexpr Color kPink = Color::Hex(0xffc0cb);

} // namespace

void IngameContent::OfferGhostCard() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    UIManager::Instance->OnBack();
    holidayDiscount->SetActive(config.DiscountSwitch);
    // With eight players or fewer the right card is greyed. `GetWerewolf` later reads this shade
    // to learn that one place was on sale.
    if (GameController::Instance->allActors.size() <= kMostPlayersWithOneDuck) {
        ghostImgRig.face->Frame().shade = kUnavailable;
    }
    // The count of earlier purchases stops at `kPriceRises`. With a base of 100 and a step of 20,
    // three purchases give 160 and five or more give 200.
    ghostCardPrice = config.GhostCardPrice + config.GhostCardGrowingPrice * LocalDB::GetNumberOfGrowingPrice();
    ghostCardAmount->SetText(std::to_string(ghostCardPrice));
    ShowGold();
    ghostCard->SetActive(true);
    engine::Audio::Play("ui/open");
}

void IngameContent::Update() {
    if (ghostAnimator->IsRunning() && ghostAnimator->NormalizedTime() > kDealtFarEnough)
        buyGhost->SetInteractable(true);
}

void IngameContent::BuyGhost() {
    if (!isBuy) return Tips::Refuse("请勿重复点击购买");
    // Set before the gold check, so a player who was short of gold is still told when the places
    // are gone.
    onclickSelf = true;
    if (LocalDB::GetGold() < ghostCardPrice) return Tips::Refuse("金币不足");
    BattleServer::ins->SendRobCard();
}

void IngameContent::GetWerewolf(const std::vector<int64_t>& buyers) {
    if (buyers.empty()) return;
    ghostTip->SetActive(false);
    GameController::Instance->BuyGhostCard = true;

    const bool both = buyers.size() > 1;
    if (std::ranges::find(buyers, Actor::Local()->AccountId()) != buyers.end()) {
        // If an earlier message put another buyer's stamp on the left card, the player's goes on
        // the right. Otherwise the player gets the left card, wherever the list names them.
        const bool second = both && ghostImgLef.fork->IsActive();
        (second ? ghostImgRig : ghostImgLef).own->SetActive(true);
        if (both && !second) ghostImgRig.fork->SetActive(true);
        if (isBuy) PayForGhostCard();
        return;
    }

    ghostImgLef.fork->SetActive(true);
    if (both) ghostImgRig.fork->SetActive(true);
    const bool soldOut = both || ghostImgRig.face->Frame().shade == kUnavailable;
    if (soldOut && onclickSelf) Tips::Refuse("鸭子已被抢走！");
}

void IngameContent::PayForGhostCard() {
    // Cleared so that a repeated buyers message can't charge twice. The raised count affects the
    // next offer; this charge uses the price already shown.
    isBuy = false;
    LocalDB::SetNumberOfGrowingPrice(std::min(LocalDB::GetNumberOfGrowingPrice() + 1, kPriceRises));
    Rewards::AddGold(-ghostCardPrice);
    Tips::Stress("天命之人！", kPink);
    engine::Audio::Play("figure/quack");
    Reporter::Event("BuyGhostCard");
}

void IngameContent::ShowGold() {
    ownGoldNum->SetText(std::to_string(LocalDB::GetGold()));
}
