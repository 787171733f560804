#pragma once

#include "core/Prelude.h"
#include "core/language/LanguageType.h"

/// Keeps something on its object in the chosen language: at once while enabled, and otherwise when it next is.
class LanguageFollower : public Component {
protected:
    /// Runs `Rewrite`; a derived `Awake` calls it once it has taken its source.
    void OnLanguageChangedEvent();

private:
    virtual void Rewrite() = 0;
    void OnEnable() override;
    void OnDisable() override;

    E_LanguageType currLanguageType = E_LanguageType::SChinese;
};
