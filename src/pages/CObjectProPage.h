#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"

#include <wx/panel.h>

class QuillmereDoc;
class qmModel;
class wxBitmap;
class wxNumberFieldValidator;
class wxSizer;
class wxStaticBitmap;
class wxTextCtrl;

// Base of the pages of the selected scenes and maps, which write straight into the
// objects: the page's place among the observers, its first column (icon, name, size) and
// the checks of a name typed for the first selected object.
class CObjectProPage : public wxPanel, public QMObserver
{
public:
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    wxTextCtrl* GetNameField() const { return m_pNameField; }
    wxTextCtrl* GetWidthField() const { return m_pWidthField; }
    wxTextCtrl* GetHeightField() const { return m_pHeightField; }

protected:
    CObjectProPage() = default;

    virtual void CreateControls() = 0;

    // A whole number field that goes back to its last number when left with none.
    static wxNumberFieldValidator WholeNumber(wxString* buffer);

    // The icon, the name field under `label` keeping `refused` characters out of the name
    // buffer, and the object's size, shown only; appended to `top`.
    void CreateIdentityColumn(wxSizer* top, const wxBitmap& icon, const wxString& label,
                              const wxString& refused);
    // Whether the name typed into the field may become `object`'s. An empty or taken name
    // is reported and the field shows the object's name again; a refused character is
    // reported by the field's own check.
    bool AcceptTypedName(const QuillmereDoc& doc, qmModel& object);

    wxString m_strName;
    wxString m_strWidth;
    wxString m_strHeight;
    wxStaticBitmap* m_pIcon = nullptr;

private:
    wxTextCtrl* m_pNameField = nullptr;
    wxTextCtrl* m_pWidthField = nullptr;
    wxTextCtrl* m_pHeightField = nullptr;
    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives
};
