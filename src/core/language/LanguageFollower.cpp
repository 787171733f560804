/*
 * Records the language of the last rewrite, so that a follower can catch up on a change it missed
 * while disabled.
 */
#include "core/language/LanguageFollower.h"

#include "core/language/LanguageManager.h"

void LanguageFollower::OnLanguageChangedEvent() {
    Rewrite();
    currLanguageType = LanguageManager::Current();
}

void LanguageFollower::Awake() {
    // Must come first: Rewrite replaces what is shown, which is the source to keep.
    TakeSource();
    OnLanguageChangedEvent();
}

void LanguageFollower::OnEnable() {
    LanguageManager::LanguageChangedEvent.Add(this, &LanguageFollower::OnLanguageChangedEvent);
    if (currLanguageType != LanguageManager::Current()) OnLanguageChangedEvent();
}

void LanguageFollower::OnDisable() {
    LanguageManager::LanguageChangedEvent.Remove(this, &LanguageFollower::OnLanguageChangedEvent);
}
