#pragma once

#include "core/Prelude.h"

class ArrowBehaviour;

/// Makes the match's guide arrows.
class ArrowController : public Component {
public:
    static inline Ref<ArrowController> Instance;

    /// It shows once it has had its `Init`. Outside Classic it starts inactive.
    Ref<ArrowBehaviour> GetArrow();
    void DestroyArrow(Ref<ArrowBehaviour> a);

private:
    void Awake() override { Instance = this; }
};
