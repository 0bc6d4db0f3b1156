// The double-byte test, the file name without extension and the shrinking of pictures.
#include "model/CreateBestFitBitmap.h"
#include "panels/IsChineseChar.h"
#include "prefs/wxFileNameFromPathWithOutExt.h"

#include <wx/image.h>

#include <gtest/gtest.h>

#include <string>

// The result is -1 when a pair is found and 0 otherwise. The cases mark the limits: a lead byte of
// 81 to FE counts, 80 and FF do not; a second byte of 40, 7F or FE counts, 3F and FF do not. A
// lone B0 is followed only by the string's terminator and gives 0.
TEST(ImageHelpers, IsChineseCharFindsADoubleBytePairAnywhere)
{
    const struct
    {
        std::string bytes;
        int expected;
    } cases[] = {
        {"\xB0\xA1", -1},     {"AB", 0},         {"\x81\x3F", 0},    {"\xFF\x40", 0},
        {"\x80\x40", 0},      {"A\xFE\x40", -1}, {"", 0},            {"\xB0", 0},
        {"\x81\x40", -1},     {"\xFE\xFE", -1},  {"\x81\xFF", 0},    {"ab\x7F\x81\x7F", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, IsChineseChar(reinterpret_cast<const unsigned char*>(c.bytes.c_str())))
            << testing::PrintToString(c.bytes);
}

TEST(ImageHelpers, FileNameWithoutFolderAndLastExtension)
{
    // Only the last dot of the last path part counts: "a.b.jpg" keeps "a.b", and the dot in
    // "dir.d/file" belongs to the folder.
    const struct
    {
        const char* path;
        const char* expected;
    } cases[] = {
        {"Scene/a.b.jpg", "a.b"}, {"Scene/plain", "plain"}, {"/abs/dir/pic.PNG", "pic"},
        {"", ""},                 {"name.", "name"},        {"dir.d/file", "file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxString(c.expected), wxFileNameFromPathWithOutExt(c.path)) << c.path;
}

TEST(ImageHelpers, BestFitShrinksInPlaceToExactlyTheHeight)
{
    // The width follows the height and is cut to whole pixels: 1234 * 100 / 777 is 158.8 and gives
    // 158. A picture no higher than the limit keeps its size, and a limit of 0 means no limit.
    const struct
    {
        int width, height;
        unsigned long maxHeight;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {4000, 2000, 300, 600, 300}, {200, 100, 300, 200, 100}, {1234, 777, 100, 158, 100},
        {322, 161, 100, 200, 100},   {500, 250, 0, 500, 250},   {300, 300, 300, 300, 300},
    };
    for (const auto& c : cases)
    {
        wxImage image(c.width, c.height);
        image.SetRGB(wxRect(0, 0, c.width, c.height), 200, 40, 40);
        // The image itself is shrunk along with the bitmap made from it, so both sizes are
        // checked.
        const wxBitmap bitmap = CreateBestFitBitmap(image, c.maxHeight);
        const wxString where = wxString::Format("%dx%d to %lu", c.width, c.height, c.maxHeight);
        EXPECT_EQ(wxSize(c.expectedWidth, c.expectedHeight), image.GetSize()) << where;
        ASSERT_TRUE(bitmap.IsOk()) << where;
        EXPECT_EQ(wxSize(c.expectedWidth, c.expectedHeight), bitmap.GetSize()) << where;
        // Box averaging keeps a flat colour flat.
        const wxImage back = bitmap.ConvertToImage();
        EXPECT_EQ(200, back.GetRed(c.expectedWidth / 2, c.expectedHeight / 2)) << where;
        EXPECT_EQ(40, back.GetGreen(c.expectedWidth / 2, c.expectedHeight / 2)) << where;
    }
    // An image without data gives an invalid bitmap.
    wxImage invalid;
    EXPECT_FALSE(CreateBestFitBitmap(invalid, 100).IsOk());
}
