/*
 * Compares the pixels PictureBuffer loads with those wxImage loads from the same file, and checks
 * that the buffer reuses its memory and empties itself when a load fails. The pictures are written
 * to the test's temporary folder first, by the toolkit or, for four channels, by libjpeg directly.
 * One buffer then takes them in turn, so what an earlier load left behind is part of what is
 * tested.
 */
#include "publish/PictureBuffer.h"
#include "support/CraftedPictures.h"
#include "support/TempDirTest.h"

#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace
{
class PictureBufferTest : public TempDirTest
{
protected:
    wxString Save(const wxString& name, wxImage image, wxBitmapType type)
    {
        const wxString path = PathOf(name);
        EXPECT_TRUE(image.SaveFile(path, type)) << name;
        return path;
    }

    // A four-channel JPEG, which the toolkit converts on its own.
    wxString SaveCmyk(const wxString& name, int width, int height)
    {
        const wxString path = PathOf(name);
        FILE* file = std::fopen(path.fn_str(), "wb");
        jpeg_compress_struct info{};
        jpeg_error_mgr error{};
        // The error handler has to be in place before the compressor is created, since creating it
        // can already report an error.
        info.err = jpeg_std_error(&error);
        jpeg_create_compress(&info);
        jpeg_stdio_dest(&info, file);
        info.image_width = width;
        info.image_height = height;
        // The channel count and colour space must be set before jpeg_set_defaults, which chooses
        // the file's own colour space from them.
        info.input_components = 4;
        info.in_color_space = JCS_CMYK;
        jpeg_set_defaults(&info);
        jpeg_start_compress(&info, TRUE);
        std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
        for (int y = 0; y < height; ++y)
        {
            // Four bytes make a pixel. The sums pass 255 and wrap in the cast, which gives a
            // varied pattern: 300 becomes 44.
            for (int x = 0; x < width * 4; ++x)
                row[x] = static_cast<unsigned char>(x * 5 + y * 3);
            JSAMPROW rows[] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        std::fclose(file);
        return path;
    }

    // The sizes are compared first because the pixel comparison reads as many bytes from the
    // buffer as the expected picture has, three to a pixel. A failed ASSERT leaves this helper but
    // not the calling test.
    static void ExpectSameAsToolkit(const PictureBuffer& buffer, const wxString& path)
    {
        wxImage expected;
        ASSERT_TRUE(expected.LoadFile(path)) << path;
        ASSERT_EQ(buffer.GetSize(), expected.GetSize()) << path;
        const size_t bytes = static_cast<size_t>(expected.GetWidth()) * expected.GetHeight() * 3;
        EXPECT_TRUE(std::equal(expected.GetData(), expected.GetData() + bytes, buffer.GetData()))
            << path;
    }
};
} // namespace

TEST_F(PictureBufferTest, PixelsAreTheToolkitsAndTheMemoryIsKept)
{
    wxImage grey = CraftedPictures::Grainy(64, 32).ConvertToGreyscale();
    const wxString pictures[] = {
        Save("big.jpg", CraftedPictures::Grainy(301, 151), wxBITMAP_TYPE_JPEG),
        Save("odd.jpg", CraftedPictures::Grainy(37, 23), wxBITMAP_TYPE_JPEG),
        Save("grey.jpg", grey, wxBITMAP_TYPE_JPEG),
        Save("plain.png", CraftedPictures::Grainy(50, 40), wxBITMAP_TYPE_PNG),
        SaveCmyk("cmyk.jpg", 45, 20),
        Save("again.jpg", CraftedPictures::Grainy(301, 151), wxBITMAP_TYPE_JPEG),
    };
    PictureBuffer buffer;
    const unsigned char* memory = nullptr;
    for (const wxString& path : pictures)
    {
        ASSERT_EQ(buffer.Load(path), PictureLoader::Result::LOADED) << path;
        ExpectSameAsToolkit(buffer, path);
        // None is larger than the first: each one takes the first one's memory.
        if (!memory)
            memory = buffer.GetData();
        EXPECT_EQ(buffer.GetData(), memory) << path;
    }
}

TEST_F(PictureBufferTest, WhatDoesNotLoadGivesNoPicture)
{
    // Silences the toolkit's log messages about unreadable files until the test ends.
    wxLogNull quiet;
    const wxString whole = Save("whole.jpg", CraftedPictures::Grainy(64, 64), wxBITMAP_TYPE_JPEG);
    const std::string bytes = ReadFile(whole);
    const wxString cases[] = {
        "",
        PathOf("missing.jpg"),
        WriteFile("text.jpg", "not a picture"),
        // Cut off inside its header.
        WriteFile("cut.jpg", bytes.substr(0, 40)),
    };
    PictureBuffer buffer;
    for (const wxString& path : cases)
    {
        // A good picture is loaded before each bad one, so the size of 0, 0 shows that the failed
        // load cleared it.
        ASSERT_EQ(buffer.Load(whole), PictureLoader::Result::LOADED);
        EXPECT_EQ(buffer.Load(path), PictureLoader::Result::UNREADABLE) << path;
        EXPECT_EQ(buffer.GetSize(), wxSize(0, 0)) << path;
    }
}
