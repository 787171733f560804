#pragma once

#include "core/Prelude.h"

namespace Dev {

/// Signs two made-up profiles in to the analytics service, and off again. No scene places it.
class TestCase : public Component {
public:
    /// Offers a button that sets the analytics user level.
    void OnG11111UI();

private:
    void Start() override;
};

} // namespace Dev
