#pragma once

#include "model/qmObject.h"

#include <wx/dynarray.h>

class CPopupWindowModel;

WX_DEFINE_ARRAY_PTR(CPopupWindowModel*, CPopupWindowArrayBase);

// Popup windows in order; duplicates allowed.
class CPopupWindowArray : public CPopupWindowArrayBase
{
public:
    // Takes away the first entry equal to `window`; an absent one is ignored.
    void Remove(CPopupWindowModel* window);
};

// The project's popup windows in order, owned, with the selection of windows (the first
// one is being edited) and the main window's size as the set keeps it.
class CPopupWindowSetModel : public qmObject
{
public:
    CPopupWindowSetModel();
    ~CPopupWindowSetModel() override;
    CPopupWindowSetModel(const CPopupWindowSetModel&) = delete;
    CPopupWindowSetModel& operator=(const CPopupWindowSetModel&) = delete;

    // Gives the window its frame widget, in front of the widgets when `first` (the window
    // was read) or behind them, and takes it into the set.
    void AddPopupWindow(CPopupWindowModel* window, bool first);
    // Takes the window out of the set and the selection and deletes it.
    void DelPopupWindow(CPopupWindowModel* window);
    // The first window of that name, or none.
    CPopupWindowModel* FindPopupWindow(const wxString& name) const;
    void SetSelectPopupWindow(CPopupWindowModel* window, bool add);
    CPopupWindowModel* GetSelectPopupWindow() const;

    QM_DECLARE_OBJECT_OVERRIDES();

    CPopupWindowArray m_arrPopupWindows; // owned
    CPopupWindowArray m_arrSelected;     // not owned
    int m_nWidth;                        // the main window's size
    int m_nHeight;
};
