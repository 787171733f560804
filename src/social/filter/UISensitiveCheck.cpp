/*
 * Each time editing of the input field ends, passes its text through the word filter and writes
 * the result back.
 */
#include "social/filter/UISensitiveCheck.h"

#include "engine/widgets/InputField.h"
#include "social/filter/SensitiveCfg.h"

void UISensitiveCheck::OnInputEnd(const std::string& value) {
    input->SetText(SensitiveCfg::SensitiveCheck(value));
}

void UISensitiveCheck::Awake() {
    input = Object().Get<InputField>();
    input->editEnded.Add(this, &UISensitiveCheck::OnInputEnd);
}
