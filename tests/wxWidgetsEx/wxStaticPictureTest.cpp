/*
 * Checks how a picture is fitted into its control: reduced in proportion when too big, left alone
 * when small, and centred either way. One test reads the computed rectangle, the other draws into
 * a bitmap and looks at single pixels.
 */
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

using StaticPictureTest = ControlTest;

TEST_F(StaticPictureTest, ReducesToFitKeepingProportionsNeverEnlarges)
{
    auto* picture = new wxStaticPicture(Frame(), 5105, wxNullBitmap, wxDefaultPosition,
                                        wxSize(100, 80));
    EXPECT_EQ(wxT("StaticPicture"), picture->GetName());
    // Cases are built from the client size, since a border may make it smaller than the 100 x 80
    // asked for.
    const wxSize client = picture->GetClientSize();
    EXPECT_TRUE(picture->GetPictureRect().IsEmpty());

    struct Case
    {
        wxSize bitmap;
        wxSize shown;
    };
    const Case cases[] = {
        {{40, 20}, {40, 20}},                              // small: as it is
        {{client.x * 2, client.y}, {client.x, client.y / 2}}, // wide: fits the width
        {{client.x, client.y * 4}, {client.x / 4, client.y}}, // tall: fits the height
    };
    for (const Case& c : cases)
    {
        picture->SetBitmap(Solid(*wxRED, 1).ConvertToImage().Scale(c.bitmap.x, c.bitmap.y));
        const wxRect rect = picture->GetPictureRect();
        EXPECT_EQ(c.shown, rect.GetSize()) << c.bitmap.x << "x" << c.bitmap.y;
        // The same integer division as expected of the control, so an odd remainder rounds alike.
        EXPECT_EQ((client.x - rect.width) / 2, rect.x) << "centred";
        EXPECT_EQ((client.y - rect.height) / 2, rect.y);
    }
}

TEST_F(StaticPictureTest, PaintsThePictureCentredOnItsBackground)
{
    auto* picture = new wxStaticPicture(Frame(), wxID_ANY, Solid(*wxRED, 20), wxDefaultPosition,
                                        wxSize(100, 80));
    picture->SetBackgroundColour(*wxWHITE);
    const wxSize client = picture->GetClientSize();
    wxBitmap canvas(client);
    {
        // The inner block ends the DC's hold on the canvas before the bitmap is read.
        wxMemoryDC dc(canvas);
        picture->Draw(dc);
    }
    const wxImage image = canvas.ConvertToImage();
    const wxPoint centre(client.x / 2, client.y / 2);
    EXPECT_EQ(255, image.GetRed(centre.x, centre.y));
    EXPECT_EQ(0, image.GetGreen(centre.x, centre.y));
    EXPECT_EQ(255, image.GetGreen(1, 1)) << "background around the picture";
    // The 20-pixel picture reaches ten pixels left of the centre, so eleven is just outside it.
    EXPECT_EQ(255, image.GetGreen(centre.x - 11, centre.y));
}
