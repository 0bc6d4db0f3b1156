/*
 * Plays the user for dialog tests by setting a control's value and then sending the matching event
 * to that control's handler. The event is needed because setting a choice, radio button or check
 * box from code sends none, so the dialog would not react. Modal dialogs run through a queued
 * answer that fills the controls before the test's function works on them.
 */
#include "DialogDriving.h"

#include "support/ModalAnswerer.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

void Choose(wxChoice* choice, int index)
{
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    event.SetString(choice->GetString(index));
    choice->GetEventHandler()->ProcessEvent(event);
}

void Choose(wxChoice* choice, const wxString& text)
{
    // The match is case-sensitive. Text that is not in the list leaves the choice as it was and
    // sends no event.
    const int index = choice->FindString(text, true);
    if (index != wxNOT_FOUND)
        Choose(choice, index);
}

void Click(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
}

void Tick(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

void Type(wxTextCtrl* field, const wxString& text)
{
    field->SetValue(text);
    // SetValue already sends the text event, so only the loss of focus has to be added.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
    lost.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(lost);
}

bool PressOK(wxDialog& dialog)
{
    // Clears any earlier result, so an OK left from a previous press cannot count for this one. If
    // the handler refuses to close, the code stays 0 and the function returns false.
    dialog.SetReturnCode(0);
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    if (!ok)
        return false;
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(ok);
    ok->GetEventHandler()->ProcessEvent(click);
    return dialog.GetReturnCode() == wxID_OK;
}

void QueueDrive(ModalAnswerer& answerer, Drive drive)
{
    answerer.Answer([drive](wxDialog* shown) {
        shown->InitDialog();
        return static_cast<int>(drive(*shown) ? wxID_OK : wxID_CANCEL);
    });
}

int ShowAndDrive(wxDialog& dialog, Drive drive)
{
    ModalAnswerer answerer;
    QueueDrive(answerer, std::move(drive));
    return dialog.ShowModal();
}
