#pragma once

#include "server/bots/Mind.h"

namespace server {

/// Stands among the props disguised as one of them, and now and then loses its nerve and runs.
class HiderMind final : public Mind {
public:
    using Mind::Mind;
    void Think() override;

private:
    enum class Stage { Waiting, GoingToProp, Settling, Hidden };

    void AnswerScans();
    void ChooseProp();
    void KeepStill();

    Stage stage_ = Stage::Waiting;
    double moveAt_ = In(MatchRules::kRevealTime, MatchRules::kRevealTime + 1.5f);
    Arena::Prop prop_{};
    Vec2 place_;
    bool announced_ = false;
};

} // namespace server
