#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "match/rariredo/SkillDraws.h"

class RariredoSkillGet;
class RariredoSkillUse;
enum class SkillUser;

/// The Rariredo skills, in either of two places. On the skill screen it lists them and runs the draws; in a match it
/// offers each player the buttons of its role, and fills the casting bar.
class RariredoSkillManage : public Component, public MsgRegister {
public:
    /// Keys of the text tables.
    static const std::map<ActorSkill, std::string_view> explains;

    void OneDrawOnClick();
    void TenDrawOnClick();
    void HandMsg(MsgType msg, const Payload& body) override;

    Ref<UiRect> parent; ///< The grid of entries, or the row of buttons.

    // The skill screen's.
    Ref<Label> adCountTxt;
    Ref<SceneObject> tip;        ///< Shows what a draw has won.
    Ref<SceneObject> skillItems; ///< Holds its tiles.
    std::map<ActorSkill, Ref<RariredoSkillGet>> rariredoSkillGets;

    // The match's.
    Ref<UiRect> skillDuration; ///< The casting bar.
    Ref<Image> slider;
    std::vector<Ref<RariredoSkillUse>> rariredoSkillUses;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { MsgFacade::DeRegister(this); }
    void Update() override;

    bool IsSkillScreen() const { return static_cast<bool>(tip); }
    void OfferVideo(SkillDraws::Winnings (*draw)());
    void ShowTip(const SkillDraws::Winnings& won);
    void ShowCounts();

    void ShowButtonsOf(SkillUser user);
    void StartCasting(int seconds);

    bool conjure = false;
    float time = 0;
    float castSeconds_ = 0;
};

/// The screen "RariredoPage": the mode's rules, the skills and the draws. The result is its dialog, to which the caller
/// adds a cross and, in the group "Answer", the button that leads on.
Node BuildSkillPage(Node parent);
/// The same for the end screen's queue, whose two "Close" buttons move the queue on. The result is its dialog.
Node BuildSkillPageAfterMatch(Node parent);
/// The skill buttons and the casting bar.
Ref<RariredoSkillManage> BuildSkillButtons(Node parent);
void BuildSkillPrize(Node parent, ActorSkill skill, int count);
