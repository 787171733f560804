#pragma once

#include <vector>

#include "core/screens/BaseUI.h"
#include "match/meeting/DiscussItem.h"
#include "protocol/MatchRules.h"

class DiscussChat;
class UISelectOccupation;

enum class DiscussState { None, Discuss, Vote, VoteResult };

/// The meeting: a discussion, a vote, and a look at who voted for whom. Every client runs these phases by itself on
/// the server's clock, and then opens the ejection.
class Discuss : public BasePopUp {
public:
    static constexpr float DISCUSS_TIME = MatchRules::kDiscussTime;
    static constexpr float VOTE_TIME = MatchRules::kVoteTime;
    static constexpr float VOTE_RESULT_TIME = MatchRules::kVoteResultTime;

    // The phases, chat and voice: Discuss.cpp.

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void OnClickChat();
    void OnClickEnableMicrophone();
    void OnClickEnableMute(int row);
    void OnClick(SceneObject& button);

    // Voting: DiscussVoting.cpp.

    void OnClickVote(int row);
    void OnClickSkip();
    void OnClickVoteCancel();
    void OnClickVoteConfirm();
    void OnClickAssassinate();

    std::vector<DiscussItem> discussItem; ///< Row i is for `GameController::allActors[i]`.
    Ref<SceneObject> opAnimation;
    Ref<SceneObject> voteConfirm, Assassinate;
    Ref<UISelectOccupation> UIAssassinate;
    Ref<Label> voteStartTxt, hintTxt;
    Ref<Button> skipBtn;
    Ref<SceneObject> skipImg, skipBeVotedContent, skipVoteComfirmContent;
    Ref<SceneObject> deadImg;
    Ref<Button> microphoneBtn;
    Ref<SceneObject> microphoneImg; ///< The crossed microphone.
    Ref<DiscussChat> discussChat;
    Ref<SceneObject> newChatImg;
    Ref<ActorAvatarView> callerView;
    Ref<Label> callerTxt;

    DiscussState curState = DiscussState::None;

protected:
    void mHandMsg(MsgType msg, const Payload& body) override;
    void HandleDiscussStart() override {}

private:
    static constexpr int kSkipItem = -1;

    void EndOpening();
    void CheckState();
    void Enter(DiscussState state, float until);
    int ShowCountdown();
    void ShowHint();
    void OnDiscuss();
    void OnExit();
    void ShowChat(bool open);
    void SetMicrophoneBtn();
    void OnPlayerOut(const Ref<Actor>& actor, bool left);
    /// Null for a player without one.
    DiscussItem* RowOf(const Ref<Actor>& actor);
    DiscussItem* RowAt(int row);

    void OnVote();
    void SetVotingOpen(bool open);
    void OfferConfirm(const Ref<SceneObject>& place, bool shown);
    void CountVote(const Ref<Actor>& voter);
    void CloseVoteEarly();
    void OnVoteResult();
    void ShowVoteMarks();
    void RevealToEspionage();

    int selectItem = kSkipItem;
    int voteCount = 0;
    bool openChat = false;
    bool isOnclick = false; ///< The selected row shows the confirm pair.

    // On the server's clock.
    float expireTime = 0;
    float voteExpireTime = 0;
    float voteResultExpireTime = 0;
};

Ref<Discuss> BuildDiscuss(Node parent);
/// A voter's head, which pops up after `delay` seconds.
void BuildVoteMark(Node parent, int colorIdx, float delay);
