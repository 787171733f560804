/*
 * Fills one entry of the skill screen and shows its explanation between pointer down and pointer
 * up; BuildSkillEntry sets the fields that Start and Refresh read.
 */
#include "match/rariredo/RariredoSkillGet.h"

#include "core/language/LanguageConfig.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/UiRect.h"
#include "match/rariredo/RariredoSkillManage.h"
#include "match/rariredo/SkillTable.h"
#include "tasks/framework/EventData.h"

void RariredoSkillGet::Start() {
    explainButton->onClickDown = {this, &RariredoSkillGet::OnPointerDown};
    explainButton->onClickUp = {this, &RariredoSkillGet::OnPointerUp};
    Refresh();
}

void RariredoSkillGet::Refresh() {
    skillName->SetText(SkillTable::NameOf(Skilltype));
    useNum->SetText(std::to_string(SkillTable::Owned(Skilltype)));
    // at() throws for a skill without an explanation, so each skill listed on the screen needs an
    // entry in explains.
    explainTxt->SetText(LanguageConfig::GetText(RariredoSkillManage::explains.at(Skilltype)));
}

void RariredoSkillGet::OnPointerDown(const PointerEvent&) {
    explain->Object().SetActive(true);
}

void RariredoSkillGet::OnPointerUp(const PointerEvent&) {
    explain->Object().SetActive(false);
}
