#pragma once

#include <string>

#include "core/Prelude.h"

/// Masks the listed words in its object's input field when an edit ends. Put it on a field whose text others will read.
class UISensitiveCheck : public Component {
public:
    void OnInputEnd(const std::string& value);

private:
    void Awake() override;

    Ref<InputField> input;
};
