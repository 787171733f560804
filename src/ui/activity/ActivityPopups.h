#pragma once

#include "ui/activity/BaseActivity.h"

/// Which activity windows open by themselves, and how often.
namespace ActivityPopups {

/// The numbers are those of the day's stored counters.
enum class Occasion { LobbyOpened = 0, BeforeMatch = 1, AfterMatch = 2 };

/// Counts the occasion and rolls the configured chance for it; the day's later ones repeat the last chance. When it
/// comes up, fills `screen`'s queue with the configured windows and answers true. The caller starts the queue.
bool Roll(Occasion occasion, BaseActivity& screen);

} // namespace ActivityPopups
