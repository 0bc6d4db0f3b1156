// Range membership with open (6000) and wrapping sides, and the border differences.
#include "PanoGLView/Boundaries.h"

#include <gtest/gtest.h>

namespace
{
// Both ends belong to an angle range: 90 is in -90..90, while -30.0001 is out of -30..6000. A side
// of 6000 is not compared at all, which is why 1e12 lies in 6000..6000.
TEST(BoundariesTest, AngleRangeMembershipIsInclusiveAndKnowsOpenSides)
{
    const struct
    {
        double m_dMin, m_dMax, m_dValue;
        bool m_bIn;
    } cases[] = {
        {6000, 6000, 1e12, true},  {6000, 6000, -1e12, true}, {-30, 6000, -30, true},
        {-30, 6000, 1e9, true},    {-30, 6000, -30.0001, false}, {6000, 45, 45, true},
        {6000, 45, -1e9, true},    {6000, 45, 45.0001, false},   {-90, 90, 90, true},
        {-90, 90, -90.5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAngleRange(c.m_dMin, c.m_dMax).inRange(c.m_dValue), c.m_bIn)
            << c.m_dMin << ".." << c.m_dMax << " at " << c.m_dValue;
}

// Unlike the angle range, the ends themselves are out. With min above max the range is two pieces,
// 150 to 180 and -180 to -150, so 170 and -170 are in, while 0 and both spellings of the back, 180
// and -180, are out.
TEST(BoundariesTest, PanRangeMembershipIsStrictAndWrapsThroughTheBack)
{
    const struct
    {
        double m_dMin, m_dMax, m_dValue;
        bool m_bIn;
    } cases[] = {
        {-90, 90, -90, false},  {-90, 90, 90, false},    {-90, 90, 0, true},
        {150, -150, 170, true}, {150, -150, -170, true}, {150, -150, 0, false},
        {150, -150, 180, false}, {150, -150, -180, false},
        // Left open, every pan above -180 up to 180 is in.
        {6000, 6000, 180, true}, {6000, 6000, -179.9, true}, {6000, 6000, -180, false},
        // Equal ends wrap: everything but the end itself.
        {10, 10, 10, false},    {10, 10, 9.9, true},     {10, 10, 179, true},
        {10, 10, -179, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPanRange(c.m_dMin, c.m_dMax).inRange(c.m_dValue), c.m_bIn)
            << c.m_dMin << ".." << c.m_dMax << " at " << c.m_dValue;
}

TEST(BoundariesTest, BordersAreTheDifferencesWithAFullTurnWhenOneRangeWraps)
{
    // Each border is this range's side minus the other's: -90 - -45 = -45 and 90 - 45 = 45.
    const CAngleRange angle = CAngleRange(-90, 90).getBorders(CAngleRange(-45, 45));
    EXPECT_EQ(angle.min, -45);
    EXPECT_EQ(angle.max, 45);

    // A full turn comes in only when exactly one range has min above max. First row: 170 - -10 =
    // 180, less 360 gives -180, and -170 - 10 = -180 stays. Second row: -10 - 170 = -180 stays,
    // and 10 - -170 = 180, plus 360 gives 540.
    const struct
    {
        CPanRange m_range, m_other;
        double m_dMin, m_dMax;
    } cases[] = {
        {{170, -170}, {-10, 10}, -180, -180}, // other.min not above min: min loses a turn
        {{-10, 10}, {170, -170}, -180, 540},  // other.min above min: max gains a turn
        {{-90, 90}, {-45, 45}, -45, 45},      // neither wraps
        {{150, -150}, {170, -170}, -20, 20},  // both wrap
    };
    for (const auto& c : cases)
    {
        const CPanRange borders = c.m_range.getBorders(c.m_other);
        EXPECT_EQ(borders.min, c.m_dMin) << c.m_range.min << ".." << c.m_range.max;
        EXPECT_EQ(borders.max, c.m_dMax) << c.m_range.min << ".." << c.m_range.max;
    }
}

TEST(BoundariesTest, DefaultBoundariesAreOpenAndTheConstructorTakesPanFirst)
{
    const CBoundaries open;
    for (double side : {open.tilt.min, open.tilt.max, open.pan.min, open.pan.max, open.fov.min,
                        open.fov.max})
        EXPECT_EQ(side, 6000);
    // The three ranges hold different numbers, so a swap of pan and tilt would show at once.
    const CBoundaries given(CPanRange(-1, 1), CAngleRange(-2, 2), CAngleRange(3, 4));
    EXPECT_EQ(given.pan.min, -1);
    EXPECT_EQ(given.tilt.max, 2);
    EXPECT_EQ(given.fov.min, 3);
}
} // namespace
