/*
 * Sets up a project document in a temporary folder and fills it with the objects that the content
 * dialogs list. SetUp creates the document, and the Add methods each build one object, name it and
 * hand it to the matching model or widget layer of that document, returning a plain pointer for
 * further changes. BuildProject combines them into one fixed project and keeps pointers to its
 * widgets. It needs the document from SetUp, so it can't run before it.
 */
#include "pages/ContentDialogFixture.h"

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CTextAreaCtrl.h"

#include <wx/filename.h>

void ContentDialogTest::SetUp()
{
    TempDirTest::SetUp();
    m_pDoc = m_framework.New(PathOf("Tour.qm"));
    ASSERT_NE(m_pDoc, nullptr);
}

CScene* ContentDialogTest::AddScene(const wxString& name, const wxImage& picture, int thumbWidth,
                                    SceneType type)
{
    auto* scene = new CScene;
    EXPECT_TRUE(scene->SetSceneName(name));
    scene->m_nSceneType = type;
    if (picture.IsOk())
    {
        // The scene stores a path relative to the project, while the file is written below the
        // project folder: "Hall" gives "scenes/Hall.png".
        scene->m_strImage = "scenes/" + name + ".png";
        const wxFileName file(m_pDoc->GetProjectDir() + "/" + scene->m_strImage);
        // With wxPATH_MKDIR_FULL an existing folder counts as success, so a second scene with a
        // picture passes here too.
        EXPECT_TRUE(wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        EXPECT_TRUE(picture.SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG));
    }
    if (thumbWidth > 0)
        scene->m_bmpThumb = wxBitmap(thumbWidth, 10);
    m_pDoc->m_pSceneSetModel->AddScene(scene);
    return scene;
}

CMap* ContentDialogTest::AddMap(const wxString& name)
{
    auto* map = new CMap;
    EXPECT_TRUE(map->SetMapName(name));
    m_pDoc->m_pMapSetModel->AddMap(map);
    return map;
}

CPopupWindowModel* ContentDialogTest::AddPopupWindow(const wxString& name)
{
    auto* window = new CPopupWindowModel;
    window->m_strName = name;
    m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(window, false);
    return window;
}

// The template's body is in this source file, so a widget class that BuildProject doesn't use
// needs its own instantiation here before another file can link to it.
template <class Widget>
Widget* ContentDialogTest::AddWidget(CGraphDrawModel& layer, const wxString& name)
{
    auto* widget = new Widget;
    EXPECT_TRUE(widget->SetWidgetName(name));
    widget->SetWidgetRect(wxRect(10, 20, 40, 30));
    layer.m_arrWidgets.push_back(widget);
    return widget;
}

void ContentDialogTest::BuildProject()
{
    CScene* hall = AddScene("Hall");
    AddScene("Garden");
    AddScene("Roof");
    CMap* ground = AddMap("Ground");
    AddMap("Upper");
    CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
    m_pNext = AddWidget<CButtonCtrl>(main, "Next");
    // TextArea2 is created before TextArea1, so creation order and name order differ.
    m_pTextArea2 = AddWidget<CTextAreaCtrl>(main, "TextArea2");
    CPopupWindowModel* popup = AddPopupWindow("PopupWindow1");
    m_pClose = AddWidget<CButtonCtrl>(*popup->m_pGraphDrawModel, "Close");
    m_pTextArea1 = AddWidget<CTextAreaCtrl>(*popup->m_pGraphDrawModel, "TextArea1");
    m_pDoor = AddWidget<CHotspotCtrl>(*hall->m_pGraphDrawModel, "Door");
    m_pGate = AddWidget<CHotspotCtrl>(*ground->m_pGraphDrawModel, "Gate");
    m_pSweep = AddWidget<CRadarCtrl>(*ground->m_pGraphDrawModel, "Sweep");
    // Comes last, since building may mark the document as modified; a later modified flag then
    // comes from the test.
    m_pDoc->Modify(false);
}
