#pragma once

#include "fuzz/harness/FuzzTarget.h"

/// A target that runs inside one of the tests' fixtures. Errors at the boundary are no fault here: hostile input is
/// what it is for.
template <class Fixture>
class FixtureTarget : public FuzzTarget, protected Fixture {
public:
    ~FixtureTarget() override { this->expectedErrors = this->ErrorsCaught(); }

private:
    void TestBody() override {}
};
