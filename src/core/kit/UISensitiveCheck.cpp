/*
 * Listens for the end of an edit in the input field beside it and writes the masked text back.
 */
#include "core/kit/UISensitiveCheck.h"

#include "core/ports/WordFilter.h"
#include "engine/widgets/InputField.h"

void UISensitiveCheck::OnInputEnd(const std::string& value) {
    input->SetText(WordFilter::Masked(value));
}

void UISensitiveCheck::Awake() {
    input = Object().Get<InputField>();
    input->editEnded.Add(this, &UISensitiveCheck::OnInputEnd);
}
