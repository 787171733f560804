#pragma once

#include "core/Prelude.h"
#include "core/language/LanguageType.h"

/// Keeps something on its object in the chosen language: at once while enabled, and otherwise when it next is.
class LanguageFollower : public Component {
protected:
    /// Runs `Rewrite`.
    void OnLanguageChangedEvent();

private:
    /// On waking, before the first `Rewrite`: finds what it rewrites and keeps what that shows as its source.
    virtual void TakeSource() = 0;
    virtual void Rewrite() = 0;
    void Awake() final;
    void OnEnable() override;
    void OnDisable() override;

    E_LanguageType currLanguageType = E_LanguageType::SChinese;
};
