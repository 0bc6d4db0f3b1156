#include "pages/WidgetPageFixture.h"

#include "model/CMainWindowModel.h"

#include <wx/cmdproc.h>
#include <wx/textctrl.h>

void WidgetPageFixture::SetUp()
{
    ActionPageFixture::SetUp();
    if (HasFatalFailure())
        return;
    // The slider pops up at the button's place on the screen.
    m_pFrame->Show();
}

wxCommandProcessor& WidgetPageFixture::History() const
{
    return *m_pDoc->m_pMainWindowModel->m_pCommandProcessor;
}

size_t WidgetPageFixture::Commands() const
{
    return History().GetCommands().GetCount();
}

void WidgetPageFixture::Leave(wxWindow* field)
{
    wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
    lost.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(lost);
}

void WidgetPageFixture::Type(wxTextCtrl* field, const wxString& text)
{
    field->ChangeValue(text);
    Leave(field);
}
