// A shown frame that holds panorama canvases, and pictures whose colours tell where the
// view looks.
#pragma once

#include "PanoGLView/CanvasProbe.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

class PanoFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A canvas of `size` at the panel's corner, on screen with its GL window.
    panoInteractiveCanvas* MakeCanvas(wxSize size, bool interactive = true);

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
};

// Yields until the window is on screen and painted, as GTK makes a GL window drawable at
// its full size only then.
void WaitUntilShown(wxWindow* window);

// A picture of `columns` x `rows` one-colour blocks: block (c, r) has red 20 + 30·c and
// green 20 + 50·r, blue 200.
wxImage BlockPicture(int width, int height, int columns, int rows);
wxColour BlockColour(int column, int row);
// True when the two colours differ by at most 3 in each channel.
bool Near(const wxColour& a, const wxColour& b);
