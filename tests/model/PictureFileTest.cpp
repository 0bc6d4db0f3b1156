#include "model/PictureFile.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/image.h>

// The size comes from the header of a PNG or JPEG file and from the whole picture of
// other kinds; what is no picture gives (-1, -1).
class PictureSizeTest : public TempDirTest
{
};

TEST_F(PictureSizeTest, ReadsTheSizeOfEachKindAndRefusesWhatIsNoPicture)
{
    const struct
    {
        const char* file;
        wxBitmapType type;
    } kinds[] = {{"plan.png", wxBITMAP_TYPE_PNG},
                 {"plan.jpg", wxBITMAP_TYPE_JPEG},
                 {"plan.bmp", wxBITMAP_TYPE_BMP}};
    for (const auto& kind : kinds)
    {
        ASSERT_TRUE(wxImage(640, 480).SaveFile(PathOf(kind.file), kind.type));
        EXPECT_EQ(ReadPictureSize(PathOf(kind.file)), wxSize(640, 480)) << kind.file;
    }
    // Only the header is read: a PNG cut short after it still tells its size.
    const std::string png = ReadFile(PathOf("plan.png"));
    WriteFile("cut.png", png.substr(0, 33));
    EXPECT_EQ(ReadPictureSize(PathOf("cut.png")), wxSize(640, 480));

    WriteFile("text.png", "not a picture at all");
    WriteFile("short.png", png.substr(0, 10));
    for (const char* broken : {"missing.png", "text.png", "short.png", ""})
        EXPECT_EQ(ReadPictureSize(broken[0] ? PathOf(broken) : wxString()), wxSize(-1, -1))
            << broken;
}
