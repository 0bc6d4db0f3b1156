#pragma once

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class wxFrame;
class wxWindow;

// Gives each test a real frame to build controls in, and sends synthetic input.
class ControlTest : public testing::Test
{
public:
    // Sends a mouse event of the given type at pos (client coordinates of win).
    static bool Mouse(wxWindow* win, wxEventType type, const wxPoint& pos, int modifiers = 0,
                      bool leftIsDown = false);
    static bool Click(wxWindow* win, const wxPoint& pos, int modifiers = 0);
    // A bitmap of one colour.
    static wxBitmap Solid(const wxColour& colour, int size = 16);
    static bool Key(wxWindow* win, wxEventType type, int keyCode, int modifiers = 0);

protected:
    void SetUp() override;
    void TearDown() override;

    wxFrame* Frame() const { return m_pFrame; }

private:
    wxFrame* m_pFrame = nullptr;
};
