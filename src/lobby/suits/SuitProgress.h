#pragma once

struct SuitData;

/// How suits are earned, apart from their screen. Progress is counted in videos.
namespace SuitProgress {

/// False for a suit whose parts the tables lack, which no video brings nearer.
bool CanBeEarned(const SuitData& suit);
/// 0 for a suit that cannot be earned.
int PriceOf(const SuitData& suit);
int PaidFor(const SuitData& suit);
bool IsEarned(const SuitData& suit);
bool IsOnTrial(const SuitData& suit);

/// Counts, once each, the parts that the player has got in other ways. A suit earned so is not given its other part.
void CountOwnedParts(const SuitData& suit);
/// The suit is worn from now on: for good when this video earns it, and otherwise on trial. Earning it gives its
/// parts, which count toward the suits that share them; those that this earns get their parts too.
void CountVideo(const SuitData& suit);
void Wear(const SuitData& suit);

} // namespace SuitProgress
