#pragma once

#include <wx/window.h>

// The online-map editing control placed over the online-map viewer. This form keeps what
// the next click on the map creates; the map page driven through script calls replaces
// it.
class CGoogleMapCtrl : public wxWindow
{
public:
    CGoogleMapCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                   long style);

    using wxWindow::SetCursor;
    // 1 a hotspot, 2 a radar, 3 a polygon hotspot; other values create nothing.
    void SetCursor(int kind);
    int GetCreateKind() const { return m_nCreateKind; }

private:
    int m_nCreateKind;
};
