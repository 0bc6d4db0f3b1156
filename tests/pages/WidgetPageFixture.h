#pragma once

#include "actions/ActionPageFixture.h"

class wxCommandProcessor;
class wxTextCtrl;

// The sample tour in the shown main frame, with what a widget page test does to the
// page's fields and reads of the main window's history.
class WidgetPageFixture : public ActionPageFixture
{
protected:
    void SetUp() override;

    wxCommandProcessor& History() const;
    size_t Commands() const;
    // The field loses the focus, as when the user moves on.
    static void Leave(wxWindow* field);
    static void Type(wxTextCtrl* field, const wxString& text);
};
