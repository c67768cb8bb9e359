// One check for figures: a value within a stated tolerance of the wanted one.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orr::test {

inline void expectNear(double value, double want, double tolerance, const std::string& what) {
    EXPECT_TRUE(std::fabs(value - want) <= tolerance)
        << what << ": got " << value << ", want " << want << " ± " << tolerance;
}

}  // namespace orr::test
