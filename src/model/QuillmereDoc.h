#pragma once

#include "model/Types.h"

#include <wx/bitmap.h>
#include <wx/docview.h>

#include <memory>

class CGoogleMapModel;
class CGraphDrawModel;
class CLoadingWindowModel;
class CMainWindowModel;
class CMapSetModel;
class CPopupWindowSetModel;
class CSceneSetModel;
class CWidget;

// The project document: the editing state, the window, scene and map models the editor
// works on and the project folder. Reading and writing the project file join it with the
// document itself.
class QuillmereDoc : public wxDocument
{
public:
    QuillmereDoc();
    ~QuillmereDoc() override;

    // The document manager's current document, or null while no project is open.
    static QuillmereDoc* GetCurrent();

    // The processor always belongs to the model being edited, never to the document.
    wxCommandProcessor* OnCreateCommandProcessor() override { return nullptr; }

    // A picture of the project, relative to the project folder; `size` > 0 scales it
    // down to that height. An empty path or a failed load gives the null bitmap.
    wxBitmap GetImage(const wxString& path, unsigned long size) const;
    // The first widget of `type` in any window, scene or map of the project.
    bool GlobalHaveSpecifyTypeWidget(WidgetType type, int& index, CWidget** found) const;

    std::unique_ptr<CLoadingWindowModel> m_pLoadingWindowModel;
    std::unique_ptr<CMainWindowModel> m_pMainWindowModel;
    std::unique_ptr<CPopupWindowSetModel> m_pPopupWindowSetModel;
    std::unique_ptr<CSceneSetModel> m_pSceneSetModel;
    std::unique_ptr<CGoogleMapModel> m_pGoogleMapModel;
    std::unique_ptr<CMapSetModel> m_pMapSetModel;
    bool m_bHasSceneViewer = false;
    bool m_bHasMapViewer = false;
    int m_nEditStatus = EDIT_MAIN_WINDOW;
    int m_nPreEditStatus = EDIT_MAIN_WINDOW;
    wxString m_strProjectDir;

private:
    wxDECLARE_DYNAMIC_CLASS(QuillmereDoc);
};
