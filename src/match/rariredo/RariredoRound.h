#pragma once

#include "app/global/GameEnums.h"

class Actor;

/// The rules of a round of Rariredo. No message times a round: each client counts the phases itself on the server's
/// clock (Hide, then Seek, whose last seconds are KillTime, then None), and the server only judges the end. The action
/// buttons show what these decide.
namespace RariredoRound {

/// Sets the local player's view for the phase that starts now and gives the server time at which its clock reaches 0.
/// KillTime has no clock of its own: it is the end of Seek's.
float StartClock(TimeLine phase);
/// Whole seconds until `expireTime`, truncated toward zero; negative once it has passed.
int SecondsLeft(float expireTime);
/// Moves the round to its next phase once the running one's clock has run down far enough. True when the round's clock
/// has nothing left to count, which is also so once the match has ended.
bool Advance(int secondsLeft);
bool Ended();
bool IsHuntOn();

/// The players of a side in the match.
int CountSide(ActorType side);
/// A player out of the round leaves its side; false when that does not count (another mode, or not in game).
bool CountOut(const Actor& actor, int& disguiserNum, int& searcherNum);

/// Whether a search that caught nobody costs the seeker half a life.
bool MissCosts(int HPNum);
/// Takes half a life from the local seeker; the last one eliminates it.
void LoseHalfALife(int& HPNum);

/// Holds the local hider still, or lets it go: while locked the joystick steers a free eye that the camera follows.
void Lock(bool locked);

} // namespace RariredoRound
