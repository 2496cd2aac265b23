#pragma once

#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

namespace Thalor {

/// Whether two points or directions lie within `tolerance` of each other; on failure it tells both.
inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

}  // namespace Thalor
