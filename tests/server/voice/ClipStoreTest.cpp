/*
 * Fills a ClipStore first from one sender and then from many, and checks which clips can still be
 * fetched.
 */
#include <gmock/gmock.h>

#include "server/voice/ClipStore.h"

using server::ClipStore;

TEST(ClipStore, OneSendersFloodPushesOutOnlyItsOwnAndNothingIsKeptForLong) {
    ClipStore store;
    const std::string others = store.Put(1, 7, "other", 0);
    const std::string first = store.Put(2, 7, "first", 0);
    std::string last;
    for (size_t i = 0; i < ClipStore::kMaxClips; ++i) last = store.Put(2, 7, "last", 1);
    EXPECT_EQ(store.Get(others, 7), "other");
    EXPECT_FALSE(store.Get(first, 7));

    // The clips put at 0 have reached their age limit, while the one put at 1 has a second left.
    store.Expire(ClipStore::kKeptSeconds);
    EXPECT_FALSE(store.Get(others, 7));
    EXPECT_EQ(store.Get(last, 7), "last");

    for (size_t sender = 0; sender < ClipStore::kMaxClips; ++sender) store.Put(100 + sender, 7, "crowd", 2);
    EXPECT_FALSE(store.Get(last, 7));
}
