/*
 * Drives the skills in two places, told apart by whether tip is set. On the skill screen it builds
 * the entries, asks for a rewarded video before each draw and shows what was won. In a match it
 * builds the buttons, follows messages to show those of the player's current role, and runs the
 * casting bar from StartCasting until Update ends it. Start fills the list of its own place, and
 * the other list stays empty.
 */
#include "match/rariredo/RariredoSkillManage.h"

#include <fmt/core.h>

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "core/ports/AdRequests.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/rariredo/RariredoSkillGet.h"
#include "match/rariredo/RariredoSkillUse.h"
#include "match/rariredo/SkillTable.h"

using namespace engine;

const std::map<ActorSkill, std::string_view> RariredoSkillManage::explains = {
    {ActorSkill::Hide, "1、隐藏名整场比赛（会被探名和强力探名发现）\n2、仅限宇航员可用"},
    {ActorSkill::PowerHide, "1、隐藏名字5秒（不被探名和强力探名发现）\n2、仅限宇航员可用"},
    {ActorSkill::Explore, "1、小范围查看名字五秒\n2、仅限幽灵可用"},
    {ActorSkill::PowerExplore, "1、大范围查看名字五秒\n2、仅限幽灵可用"},
    {ActorSkill::Accelerate, "1、增加范围内玩家移动速度(可叠加，会抵消)\n2、仅幽灵可用"},
    {ActorSkill::Decelerate, "1、降低范围内玩家移动速度(可叠加，会抵消)\n2、仅幽灵可用"},
    {ActorSkill::Sprint, "1、极速移动(免疫陷阱)\n2、仅宇航员、鸭子在奔跑中可用"},
    {ActorSkill::Agaric, "1、种下减速蘑菇,陷害玩家(幽灵免疫)\n2、仅幽灵可用"},
    {ActorSkill::Trap, "1、安装一个捕兽夹，禁锢玩家(幽灵免疫）\n2、仅幽灵可用"},
};

void RariredoSkillManage::Start() {
    const Node holder = parent->Object();
    if (IsSkillScreen()) {
        for (const ActorSkill skill : SkillTable::Skills())
            rariredoSkillGets[skill] = Instantiate(BuildSkillEntry, holder, skill);
    } else if (XGlobal::gameMode == GameMode::Rariredo) {
        for (const ActorSkill skill : SkillTable::Skills())
            rariredoSkillUses.push_back(Instantiate(BuildSkillButton, holder, skill));
    } else {
        SetEnabled(false);
    }
}

void RariredoSkillManage::OnEnable() {
    // The skill screen registers for no messages; it only brings its counts up to date whenever it
    // is enabled.
    if (IsSkillScreen()) return ShowCounts();
    MsgFacade::Register(this);
}

void RariredoSkillManage::OneDrawOnClick() {
    OfferVideo(SkillDraws::DrawOne);
}

void RariredoSkillManage::TenDrawOnClick() {
    OfferVideo(SkillDraws::CountTowardsTen);
}

void RariredoSkillManage::OfferVideo(SkillDraws::Winnings (*draw)()) {
    // A match may be found while the video plays, and take the screen away: the draw is paid all the same.
    AdRequests::ShowAD(ADKind::Reward, Action::Unowned([draw, screen = Ref<RariredoSkillManage>(this)] {
                           const SkillDraws::Winnings won = draw();
                           if (screen) screen->ShowTip(won);
                       }));
}

void RariredoSkillManage::ShowTip(const SkillDraws::Winnings& won) {
    ShowCounts();
    // Empty when the video has only been counted towards the ten draws, or when the tables gave
    // nothing.
    if (won.empty()) return;
    // Clears the tiles of the last draw, or the new ones would be added to them.
    for (const auto& tile : skillItems->Children()) tile->DestroyNow();
    for (const auto& [skill, count] : won) Instantiate(BuildSkillPrize, Node(skillItems), skill, count);
    tip->SetActive(true);
    Audio::Play("ui/reward");
}

void RariredoSkillManage::ShowCounts() {
    const int needed = ConfigDyncmicClient::ins.SkillTenDrawADNum;
    // With 5 needed, the fourth video shows 4/5; the fifth pays out and resets the count, so it
    // shows 0/5.
    adCountTxt->SetText(fmt::format("{}/{}", LocalDB::GetSkillDrawADCount(), needed));
    for (const auto& [skill, entry] : rariredoSkillGets) entry->Refresh();
}

void RariredoSkillManage::HandMsg(MsgType msg, const Payload& body) {
    switch (msg) {
        case MsgType::PlayerUpdateType:
            if (Actor::LocalIs(ActorType::Disguiser)) ShowButtonsOf(SkillUser::Hider);
            if (Actor::LocalIs(ActorType::Searcher)) ShowButtonsOf(SkillUser::Seeker);
            return;
        case MsgType::UpdateLiveState:
            // Being caught swaps the buttons of the role for those of SkillUser::Caught.
            if (Actor::Local()->curliveState == ActorLiveState::Fail) ShowButtonsOf(SkillUser::Caught);
            return;
        case MsgType::StartGame: return parent->Object().SetActive(true);
        case MsgType::SkillContinue: return StartCasting(MsgFacade::Read<MsgType::SkillContinue>(body));
        default: return;
    }
}

void RariredoSkillManage::ShowButtonsOf(SkillUser user) {
    // Sets every button, on or off, so that none of the former role's stays behind.
    for (const auto& button : rariredoSkillUses) button->Object().SetActive(SkillTable::IsFor(button->Type, user));
}

void RariredoSkillManage::StartCasting(int seconds) {
    conjure = true;
    time = 0;
    castSeconds_ = static_cast<float>(seconds);
    slider->SetFill(0);
    skillDuration->Object().SetActive(true);
}

void RariredoSkillManage::Update() {
    if (!conjure) return;
    time += Time::Delta();
    // Another skill cuts a casting short.
    conjure = time < castSeconds_ && Actor::Local()->isReadSpell;
    // After 1.5 s of 3 the bar is half full. A casting of 0 seconds never gets here, as time <
    // castSeconds_ fails at once, so nothing is divided by zero.
    if (conjure) return slider->SetFill(time / castSeconds_);
    skillDuration->Object().SetActive(false);
}
