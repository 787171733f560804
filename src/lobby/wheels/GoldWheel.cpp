/*
 * Spins the gold wheel and pays its prize after a video. The start button lets the wheel speed up
 * until the player stops it; the stop button draws the zone at once, and the wheel then eases to
 * that zone's angle. SetState keeps the buttons in step with the state, and Update moves the wheel
 * in the way the state asks for. When the wheel rests, GoldMultipAD offers the video that brings
 * the gold.
 */
#include "lobby/wheels/GoldWheel.h"

#include <fmt/format.h>

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "lobby/shop/PrizeReveal.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

constexpr float kVelocity = 400; ///< Degrees a second.
constexpr float kAccelerationTime = 1;
constexpr float kSlowDownRate = 1;
constexpr float kRestingDegrees = 1;

/// Rolls for each zone in turn. The last takes whatever the chances leave over.
GoldWheel::Zone GoldProbabilityController() {
    std::vector<double> chances = ListFractions(ConfigDyncmicClient::ins.GoldWheelProbability);
    // Missing chances become 0 and surplus ones are dropped, so that i is a valid index into
    // kZones.
    chances.resize(GoldWheel::kZones.size());
    float remaining = Rewards::kCertain;
    for (size_t i = 0; i < chances.size(); ++i) {
        const auto weight = static_cast<float>(chances[i] * Rewards::kCertain);
        if (Random().Range(1.0f, remaining + 1) <= weight) return GoldWheel::kZones[i];
        // Each refused weight leaves the pool, so the next zone is rolled against what is left,
        // not against the whole.
        remaining -= weight;
    }
    return GoldWheel::kZones.back();
}

} // namespace

int GoldWheel::GoldOf(Multiple multiple) {
    constexpr int kFactors[] = {1, 2, 3, 5};
    std::vector<int> amounts = ListIntegers(ConfigDyncmicClient::ins.GoldWheelNumber);
    amounts.resize(2);
    // Max has no factor and takes the second configured amount. With amounts of 20 and 200,
    // Quintuple gives 100 and Max 200; an amount missing from the list counts as 0.
    return multiple == Multiple::Max ? amounts[1] : amounts[0] * kFactors[static_cast<int>(multiple)];
}

void GoldWheel::Start() {
    SetState(State::None);
    minGoldWheelNum->SetText(std::to_string(GoldOf(Multiple::Min)));
    maxGoldWheelNum->SetText(std::to_string(GoldOf(Multiple::Max)));
    for (size_t i = 0; i < kZones.size(); ++i) zoneGoldNums[i]->SetText(std::to_string(GoldOf(kZones[i].multiple)));
}

void GoldWheel::OnStartClick() {
    statisticsTime = 0;
    SetState(State::Start);
}

void GoldWheel::OnStopClick() {
    zone_ = GoldProbabilityController();
    Log::Info("End Angle:{}", zone_.stopAngle);
    // The wheel turns toward negative angles. A stopAngle of 240 gives -600, and a wheel at 100 is
    // restated as -260, so it turns 340 degrees more. As the smallest stopAngle is 10, the target
    // is at most -370, beyond any starting angle in the last turn, and the wheel never runs
    // backwards.
    endAngle = -360 - zone_.stopAngle;
    tmpAngle = std::fmod(goldWheel->LocalAngle() - 360, 360.0f);
    SetState(State::Prepared);
}

void GoldWheel::Update() {
    switch (state_) {
        case State::None: return;
        case State::Start: {
            statisticsTime += Time::Delta();
            const float speed = kVelocity * Clamp01(statisticsTime / kAccelerationTime);
            return goldWheel->SetLocalAngle(goldWheel->LocalAngle() - speed * Time::Delta());
        }
        case State::Prepared: return SlowDown();
        case State::End: return SetState(State::None);
    }
}

void GoldWheel::SetState(State next) {
    state_ = next;
    const bool turning = next == State::Start || next == State::Prepared;
    startObj->Object().SetActive(!turning);
    stopObj->Object().SetActive(turning);
    stopObj->SetInteractable(next == State::Start);
    // No state makes the start button interactable again, which limits this wheel to one spin.
    if (next == State::End) startObj->SetInteractable(false);
}

void GoldWheel::SlowDown() {
    tmpAngle = Lerp(tmpAngle, endAngle, Time::Delta() * kSlowDownRate);
    goldWheel->SetLocalAngle(tmpAngle);
    // Each step covers a share of the remaining way, so the speed fades and the target is only
    // approached; within one degree counts as rest.
    if (std::abs(tmpAngle - endAngle) > kRestingDegrees) return;
    SetState(State::End);
    GoldMultipAD();
}

void GoldWheel::GoldMultipAD() {
    Rewards::OfferVideo("GoldWheel", [wheel = Ref<GoldWheel>(this), gold = GoldOf(zone_.multiple)] {
        // The gold is credited before the check, so closing the screen during the video does not
        // cost the player the prize.
        Rewards::AddGold(gold);
        if (!wheel) return;
        wheel->ShowGold();
        wheel->getReward->Present(Resources::LoadSprite("shop/fittings/coins"), fmt::format("x{}", gold));
    });
}

void GoldWheel::ShowGold() {
    turntableUIGoldNum->SetText(std::to_string(LocalDB::GetGold()));
}
