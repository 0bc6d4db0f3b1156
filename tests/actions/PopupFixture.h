#pragma once

#include "app/AppCore.h"
#include "app/QuillmereFrm.h"
#include "model/QuillmereDoc.h"
#include "model/QuillmereDocManager.h"
#include "support/TempDirTest.h"

// The sample tour (popup window "InfoWindow", scenes "Pier" and more) opened in the main
// frame, which is the application's top window.
class PopupFixture : public TempDirTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The project under tests/data/projects, without ".qm".
    virtual wxString ProjectName() const { return "Tour"; }
    // The project's popup window names, in the set's order.
    wxArrayString WindowNames() const;

    AppCore m_core;
    QuillmereDocManager* m_pManager = nullptr;
    QuillmereFrm* m_pFrame = nullptr;
    QuillmereDoc* m_pDoc = nullptr;
    wxWindow* m_pOldTop = nullptr;
};
