#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "match/figure/ActorView.h"

class Actor;

enum class ActorState : int32_t { None, Idle, Move, InVent, Morph };
/// `Fail` is a player caught in Rariredo, and is final.
enum class ActorLiveState : int32_t { None, Normal, Dead, Fail };

/// What the occupations' rules remember about one player during a match.
struct ActorData {
    void ClearVoteEnd() { IsDove = IsMute = false; }

    int Kills = 0;
    bool IsExequy = false;
    bool IsMute = false; ///< Silenced for the coming meeting.
    bool EnableMicrophone = true;
    bool EnableSpeaker = true;
    Ref<Actor> Killer;
    ActorView::TipsType IsDetective = ActorView::TipsType::None; ///< The mark that the Detective revealed.
    bool IsEspionage = false;
    bool IsDove = false;
    Ref<Actor> EatActor; ///< The Zavodar that has swallowed this player.
};
