// A project for the content dialogs: scenes with pictures, maps, a popup window, and
// buttons, hotspots, radars and two text areas spread over them.
#pragma once

#include "model/ProjectTestSupport.h"
#include "model/Types.h"
#include "support/TempDirTest.h"

#include <wx/image.h>

class CButtonCtrl;
class CGraphDrawModel;
class CHotspotCtrl;
class CMap;
class CPopupWindowModel;
class CRadarCtrl;
class CScene;
class CTextAreaCtrl;
class CWidget;

class ContentDialogTest : public TempDirTest
{
protected:
    void SetUp() override;

    // A scene showing `picture` (a file written into the project folder) with a small
    // picture of `thumbWidth` x 10 pixels when above 0.
    CScene* AddScene(const wxString& name, const wxImage& picture = wxImage(),
                     int thumbWidth = 0, SceneType type = SCENE_SPHERICAL);
    CMap* AddMap(const wxString& name);
    CPopupWindowModel* AddPopupWindow(const wxString& name);
    template <class Widget>
    Widget* AddWidget(CGraphDrawModel& layer, const wxString& name);

    // Scenes "Hall", "Garden" and "Roof"; maps "Ground" and "Upper"; in the main window
    // the button "Next" and the text area "TextArea2"; in "PopupWindow1" the button
    // "Close" and the text area "TextArea1"; the hotspot "Door" on "Hall", the hotspot
    // "Gate" and the radar "Sweep" on "Ground".
    void BuildProject();

    ProjectFramework m_framework;
    QuillmereDoc* m_pDoc = nullptr;
    CButtonCtrl* m_pNext = nullptr;
    CButtonCtrl* m_pClose = nullptr;
    CHotspotCtrl* m_pDoor = nullptr;
    CHotspotCtrl* m_pGate = nullptr;
    CRadarCtrl* m_pSweep = nullptr;
    CTextAreaCtrl* m_pTextArea1 = nullptr;
    CTextAreaCtrl* m_pTextArea2 = nullptr;
};
