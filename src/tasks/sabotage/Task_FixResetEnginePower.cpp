/*
 * Passes presses and releases to a lever, and completes the task when the lever reports itself
 * locked. Until then the panel shows the fault.
 */
#include "tasks/sabotage/Task_FixResetEnginePower.h"

#include "core/kit/Palette.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Label.h"
#include "tasks/pieces/HoldLever.h"

void Task_FixResetEnginePower::OnInit() {
    lever->Reset();
    ShowFault(true);
}

void Task_FixResetEnginePower::OnPointerDown() {
    lever->Press();
}

void Task_FixResetEnginePower::OnPointerUp() {
    lever->Release();
}

void Task_FixResetEnginePower::OnLeverLocked() {
    ShowFault(false);
    OnComplete(true);
}

// Text, colour and sparks change together here, so they can't disagree.
void Task_FixResetEnginePower::ShowFault(bool faulty) {
    EngineDesc->SetText(LanguageConfig::GetText(faulty ? "电源故障" : "电源关闭"));
    EngineDesc->SetColor(faulty ? Palette::Coral : Palette::Leaf);
    sparks->SetActive(faulty);
}
