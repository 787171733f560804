#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "protocol/MatchEnums.h"

class Actor;
class ArrowBehaviour;

/// The local player's role on the HUD: its caption, its skill button, the arrow to its target and the Zavodar's
/// countdown. The Dove's and the Zavodar's wins are claimed from here.
class UIPlayerInfo : public Component, public MsgRegister {
public:
    // The caption and the tip line: UIPlayerInfo.cpp.

    /// Untranslated.
    static const std::map<EnumType::OccupationType, std::string> OccupationName;
    /// In the player's language. An unknown occupation reads as none.
    static std::string NameOf(EnumType::OccupationType occupation);

    /// When the roles have been dealt.
    void Init();
    /// `text` is already translated.
    void SetTipGroupTxt(std::string text);
    void HandMsg(MsgType msg, const Payload& body) override;

    // The skill button: RoleSkills.cpp.

    /// Tells it whether what the skill acts on is in range.
    void SetInteractable(bool state);
    bool CanUseSkill() const;
    void OnClickSkill();
    bool IsUsed() const { return isUsed; }
    /// After a vote.
    void ClearButtonState();

    // Those who hunt: RoleHunts.cpp.

    /// True when `victim` is the SerialKiller's target, which is then replaced.
    bool CheckKillTargetActor(Ref<Actor> victim);
    void SetDuelGoofyBirdActor();

    Ref<Image> ImgBg, ImgIcon;
    Ref<Label> Name, Description;
    Ref<Button> SkillButton;
    Ref<Image> ImgSkillBg;
    Ref<Image> SliderTime;
    Ref<Label> SkillName, SkillSeconds;
    Ref<CanvasGroup> TipGroup;
    Ref<Label> TxtTip;
    Ref<SceneObject> ZavodarTime;
    Ref<Label> ZavodarTimeDesc;

    float MaxSkillTime = 0;
    float CurSkillTime = 0;
    float CurZavodarTime = 0;
    bool isUsed = false;    ///< A skill with one use is spent, or the Thief's disguise is on.
    Ref<Actor> TargetActor; ///< Whom the arrow points at, or whose looks the Thief holds.
    Ref<ArrowBehaviour> Arrow;

private:
    std::string skillNameKey; ///< Of the text that the skill button shows.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool Is(EnumType::OccupationType occupation) const;
    void ShowCaption();
    /// The caption and the skill's name again, in the chosen language.
    void Relabel();
    void ShowSkillName(std::string_view key);
    Routine SetTipGroup(std::string text);

    void InitSkill();
    void StartCooldown(float seconds);
    void TickSkill();
    void ShowSkillState();
    void UseSkill();
    void SpendSkill();
    void CountTheDead();
    void UseThiefSkill();
    void CheckDoveWin();

    Ref<Actor> GetRandomTargetActor(const Ref<Actor>& except);
    void PointAtTarget();
    void DropTarget();
    void FollowTarget();
    void ChecktZavodarTime(const Ref<Actor>& victim);
    void SetZavodarTime(bool running);
    void TickZavodarTime();
    void SetZavodarTimeDesc();

    Ref<Actor> MyActor;
    bool curInteractable = true;
    RoutineHandle tip_;
};

/// Covers its parent: the caption hangs from the top, and the skill button stands by the action buttons.
Ref<UIPlayerInfo> BuildPlayerInfo(Node parent);
