#include "wxWidgetsEx/FieldWidth.h"

#include <wx/control.h>
#include <wx/event.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <algorithm>
#include <string>
#include <vector>

namespace FieldWidth
{
const wxString kWidestWhole = "-32768";
const wxString kWidestPositive = "32767";

namespace
{
// Whether the field had to grow.
bool Fit(wxControl* field, const std::vector<wxString>& texts)
{
    int width = 0;
    for (const wxString& text : texts)
        width = std::max(width, field->GetSizeFromText(text).x);
    if (field->GetSize().x >= width)
        return false;
    // The height stays: measured again once shown, the toolkit's preferred height is
    // taller than that of the fields beside it.
    field->SetMinSize(wxSize(width, field->GetSize().y));
    field->SetSize(wxSize(width, field->GetSize().y));
    return true;
}

// The windows around a field that grew make room for it, up to the first that scrolls,
// which grows the area it scrolls instead.
void MakeRoom(wxWindow* field)
{
    for (wxWindow* window = field->GetParent(); window; window = window->GetParent())
    {
        window->InvalidateBestSize();
        if (dynamic_cast<wxScrollHelper*>(window))
        {
            window->FitInside();
            window->Layout();
            return;
        }
        // A window whose least size was fitted to its sizer is fitted again.
        wxSizer* sizer = window->GetSizer();
        if (sizer && window->GetMinSize() != wxDefaultSize)
            sizer->SetSizeHints(window);
        window->Layout();
        if (window->IsTopLevel())
            return;
    }
}
} // namespace

void ShowWhole(wxControl* field, std::initializer_list<wxString> texts)
{
    const std::vector<wxString> widest(texts);
    Fit(field, widest);
    if (field->IsShownOnScreen())
        return;
    // Before the field is first on the screen the toolkit has not applied its theme's
    // padding to it, and the measure falls short: measured again once it is shown.
    field->Bind(wxEVT_IDLE, [field, widest, pending = true](wxIdleEvent& event) mutable {
        event.Skip();
        if (!pending || !field->IsShownOnScreen())
            return;
        pending = false;
        if (Fit(field, widest))
            MakeRoom(field);
    });
}

void ShowRange(wxControl* field, long min, long max)
{
    ShowWhole(field, {wxString(std::to_string(min)), wxString(std::to_string(max))});
}
} // namespace FieldWidth
