#pragma once

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"

class Actor;

/// One skill's button in a match. A use costs one of those owned, except for the first on a day's trial.
class RariredoSkillUse : public Component {
public:
    void OnCilck();

    ActorSkill Type = ActorSkill::None;
    Ref<Label> useTxt, ownTxt, nameTxt;
    Ref<Image> icon;

private:
    void Start() override;

    bool OnTrial() const;
    bool CanPay() const;
    void Pay();
    void Cast(Actor& caster) const;
    /// The table's name, in the chosen language.
    void ShowName();
    void ShowCounts();

    int useLimit = 0; ///< Uses so far in this match.
    bool trialEnd = false;
};

Ref<RariredoSkillUse> BuildSkillButton(Node parent, ActorSkill skill);
