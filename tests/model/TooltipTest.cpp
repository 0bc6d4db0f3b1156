/*
 * Pins the defaults of Tooltip, what its equality takes into account and that copies equal their
 * source, then checks that the FontStruct constructor puts each argument into its own field.
 */
#include "model/FontStruct.h"
#include "model/Tooltip.h"

#include <gtest/gtest.h>

#include <limits>
#include <wx/gdicmn.h>

TEST(Tooltip, DefaultsAndEquality)
{
    const Tooltip a, b;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.m_clrBackground, *wxWHITE);
    EXPECT_EQ(a.m_clrBorder, *wxBLACK);
    EXPECT_EQ(a.m_clrText, *wxBLACK);
    EXPECT_EQ(a.m_strFaceName, "Arial");
    EXPECT_EQ(a.m_nPointSize, 10);
    EXPECT_DOUBLE_EQ(a.Time1, 0.25);
    EXPECT_DOUBLE_EQ(a.Time2, 2.0);
    EXPECT_TRUE(a.m_strHint.empty() && a.m_strImage.empty());

    // Each variant changes one field of a fresh copy, so a failure points at that field.
    Tooltip aligned = a;
    aligned.m_nAlign = 1;
    EXPECT_NE(aligned, a);

    Tooltip face = a;
    face.m_strFaceName = "arial";
    EXPECT_NE(face, a) << "face names compare case-sensitively";

    Tooltip colour = a;
    colour.m_clrBorder = wxColour(0, 0, 1);
    EXPECT_NE(colour, a);
}

TEST(Tooltip, CopiesCarryEveryMember)
{
    // The values differ from the defaults, so a compared member that a copy left behind would
    // show.
    Tooltip src;
    src.m_clrBackground = wxColour(1, 2, 3);
    src.m_clrBorder = wxColour(4, 5, 6);
    src.m_clrText = wxColour(7, 8, 9);
    src.m_strFaceName = "DejaVu Sans";
    src.m_nPointSize = 14;
    src.m_bBold = true;
    src.m_bItalic = true;
    src.m_nAlign = 2;
    src.Time1 = 1.5;
    src.Time2 = 3.5;
    src.m_strHint = "hello";
    src.m_strImage = "images/hint.png";

    Tooltip copy(src);
    EXPECT_EQ(copy, src);
    Tooltip assigned;
    assigned = src;
    EXPECT_EQ(assigned, src);
    // The reference makes the next line a self-assignment, which must leave the values as they
    // were.
    Tooltip& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned, src);

    // NaN is unequal even to itself, so an exact copy no longer equals its source.
    src.Time1 = std::numeric_limits<double>::quiet_NaN();
    const Tooltip nanCopy = src;
    EXPECT_NE(nanCopy, src) << "a NaN time is never equal";
}

TEST(FontStruct, KeepsTheValuesInOrder)
{
    // Neighbouring arguments of one type get different values, so a swapped pair would be noticed.
    const FontStruct f("Liberation Sans", 12, true, false, *wxRED, *wxGREEN, *wxBLUE, true, 3);
    EXPECT_EQ(f.m_strFaceName, "Liberation Sans");
    EXPECT_EQ(f.m_nSize, 12);
    EXPECT_TRUE(f.m_bBold);
    EXPECT_FALSE(f.m_bItalic);
    EXPECT_EQ(f.m_clrText, *wxRED);
    EXPECT_EQ(f.m_clrBackground, *wxGREEN);
    EXPECT_EQ(f.m_clrBorder, *wxBLUE);
    EXPECT_TRUE(f.m_bWrap);
    EXPECT_EQ(f.m_nLayout, 3);
}
