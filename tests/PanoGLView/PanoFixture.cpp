#include "PanoGLView/PanoFixture.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <cstdlib>

void PanoFixture::SetUp()
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "pano", wxDefaultPosition, wxSize(700, 500));
    m_pPanel = new wxPanel(m_pFrame);
    m_pFrame->Show();
    WaitUntilShown(m_pPanel);
}

void PanoFixture::TearDown()
{
    m_pFrame->Destroy();
    wxYield();
}

panoInteractiveCanvas* PanoFixture::MakeCanvas(wxSize size, bool interactive)
{
    auto* canvas = new panoInteractiveCanvas(m_pPanel, wxID_ANY, wxPoint(0, 0), size, false,
                                             false, interactive, false);
    WaitUntilShown(canvas);
    return canvas;
}

void PanoFixture::WaitUntilShown(wxWindow* window)
{
    for (int attempt = 0; attempt < 200 && !window->IsShownOnScreen(); ++attempt)
    {
        wxYield();
        wxMilliSleep(10);
    }
    wxYield();
}

wxColour BlockColour(int column, int row)
{
    return wxColour(20 + 30 * column, 20 + 50 * row, 200);
}

wxImage BlockPicture(int width, int height, int columns, int rows)
{
    wxImage picture(width, height);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            const wxColour colour = BlockColour(c, r);
            picture.SetRGB(wxRect(c * width / columns, r * height / rows, width / columns,
                                  height / rows),
                           colour.Red(), colour.Green(), colour.Blue());
        }
    return picture;
}

bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 3 && std::abs(a.Green() - b.Green()) <= 3 &&
           std::abs(a.Blue() - b.Blue()) <= 3;
}
