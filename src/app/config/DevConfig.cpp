/*
 * Draws a random team from 2 to 11, passing 12 as the upper bound.
 */
#include "app/config/DevConfig.h"

#include "engine/Application.h"

int DevConfig::GetTeamId() {
    constexpr int kFirstTeam = 2;
    constexpr int kLastTeam = 11;
    return engine::Random().Range(kFirstTeam, kLastTeam + 1);
}
