#pragma once

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"

class EventData;

/// One skill on the skill screen, with the number owned. It explains itself while it is held.
class RariredoSkillGet : public Component {
public:
    void Refresh();
    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);

    ActorSkill Skilltype = ActorSkill::None;
    Ref<Label> skillName, useNum, explainTxt;
    Ref<UiRect> explain;
    Ref<EventData> explainButton;

private:
    void Start() override;
};

Ref<RariredoSkillGet> BuildSkillEntry(Node parent, ActorSkill skill);
