/*
 * Runs the voting stage of a meeting on this client, from the opening of the buttons to the
 * display of who voted for whom. OnVote unlocks the rows; a click on a row or on skip stores
 * selectItem and moves the one shared confirm box there, and confirming sends that choice to the
 * server. CountVote ticks off the voters and, once as many have voted as there are living rows,
 * goes through CloseVoteEarly to OnVoteResult.
 */
#include <algorithm>
#include <map>

#include "core/kit/Node.h"
#include "core/time/TimeManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/meeting/Discuss.h"
#include "match/meeting/UISelectOccupation.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "protocol/VoteTally.h"

using namespace engine;
using EnumType::OccupationType;

namespace {

constexpr float kMarkPeriod = 0.2f;

} // namespace

void Discuss::OnClickVote(int row) {
    const Actor& me = *Actor::Local();
    const DiscussItem* item = RowAt(row);
    if (!item || me.isDead || me.OccupationType == OccupationType::Zavodar) return;

    // Must be worked out before selectItem changes: a first click on row 3 gives true, and a
    // second finds the same row selected and flips it to false, which hides the box.
    isOnclick = row != selectItem || !isOnclick;
    selectItem = row;
    OfferConfirm(item->voteComfirmContent, isOnclick);
    Assassinate->SetActive(me.OccupationType == OccupationType::Assassin && !PlayerController::Instance->IsAssassinate);
}

void Discuss::OnClickSkip() {
    selectItem = kSkipItem;
    OfferConfirm(skipVoteComfirmContent, true);
    Assassinate->SetActive(false);
}

void Discuss::OnClickVoteCancel() {
    voteConfirm->SetActive(false);
}

void Discuss::OnClickVoteConfirm() {
    const DiscussItem* choice = RowAt(selectItem);
    if (!choice && selectItem != kSkipItem) return;
    SetVotingOpen(false);
    skipBtn->Object().SetActive(false);
    BattleServer::ins->SendVote(choice ? choice->actor->AccountId() : kSkipVoteRequest);
}

void Discuss::OnClickAssassinate() {
    const DiscussItem* choice = RowAt(selectItem);
    if (!choice) return;
    voteConfirm->SetActive(false);
    isOnclick = false; // So that one click on the row brings the pair back.
    UIAssassinate->Object().SetActive(true);
    UIAssassinate->Init(choice->actor);
}

void Discuss::OnVote() {
    selectItem = kSkipItem;
    SetVotingOpen(!Actor::Local()->isDead);
    Audio::Play("ui/open");
}

// Closing also hides the confirm box and the Assassin's picker, so no half-made choice stays on
// screen; opening leaves both as they are.
void Discuss::SetVotingOpen(bool open) {
    for (const DiscussItem& row : discussItem) row.bgBtn->SetInteractable(open && !row.IsOut());
    skipBtn->SetInteractable(open);
    if (open) return;
    voteConfirm->SetActive(false);
    UIAssassinate->OnClickClose();
}

void Discuss::OfferConfirm(const Ref<SceneObject>& place, bool shown) {
    voteConfirm->SetActive(false); // It pops up anew.
    voteConfirm->SetParent(place);
    voteConfirm->SetLocalPosition({});
    voteConfirm->SetActive(shown);
}

void Discuss::CountVote(const Ref<Actor>& voter) {
    if (const DiscussItem* row = RowOf(voter)) row->votedImg->SetActive(true);
    Audio::Play("match/vote");
    ShowHint();

    // Counted afresh for each vote, so a death during the vote lowers the bar: with six rows and
    // one of them out, the fifth vote closes it.
    const auto living = std::ranges::count_if(discussItem, [](const DiscussItem& row) { return !row.IsOut(); });
    if (++voteCount >= living && curState == DiscussState::Vote) CloseVoteEarly();
}

void Discuss::CloseVoteEarly() {
    if (curState != DiscussState::Discuss && curState != DiscussState::Vote) return;
    // Set first, because OnVoteResult hands this time to Enter.
    voteResultExpireTime = TimeManager::GetServerTime() + VOTE_RESULT_TIME;
    OnVoteResult();
}

void Discuss::OnVoteResult() {
    Enter(DiscussState::VoteResult, voteResultExpireTime);
    if (!Actor::Local()->isDead) microphoneBtn->Object().SetActive(false);
    SetVotingOpen(false);
    skipBtn->Object().SetActive(false);
    skipImg->SetActive(true);
    for (const DiscussItem& row : discussItem) row.votedImg->SetActive(false);
    ShowVoteMarks();
    RevealToEspionage();
    Audio::Play("match/vote_result");
}

void Discuss::ShowVoteMarks() {
    // Votes are numbered per pile: the third mark for one player gets 3 * 0.2 = 0.6, however many
    // marks the other piles hold.
    std::map<int, int> counts;
    for (const auto& voter : GameController::Instance->allActors) {
        const DiscussItem* row = RowOf(BattleServer::ins->GetActor(voter->voteId));
        const auto pile = voter->voteId == kSkipVote ? skipBeVotedContent : row ? row->beVotedContent : nullptr;
        if (pile) Instantiate(BuildVoteMark, Node(pile), voter->colorIdx, ++counts[voter->voteId] * kMarkPeriod);
    }
}

void Discuss::RevealToEspionage() {
    const Actor& me = *Actor::Local();
    const auto suspect = BattleServer::ins->GetActor(me.voteId);
    if (me.OccupationType != OccupationType::Espionage || !suspect) return;

    const auto agrees = [&](const Ref<Actor>& voter) { return voter->voteId == me.voteId; };
    // A count of one means that the local player's own vote was the only one for the suspect. With
    // a second voter the flag is left alone.
    if (std::ranges::count_if(GameController::Instance->allActors, agrees) == 1) suspect->ActorData.IsEspionage = true;
}
