/*
 * Drives the radar property page in a running main frame. SetUp finds the canvas and the page;
 * EditMap or EditOnlineMap then opens a layer, and Show selects a radar there so that the page
 * loads it. After that Click, Pick and the fields change the page, while Steps counts the commands
 * on the document's command processor. A layer has to be open before Show, because the radar is
 * looked up by name on the layer being edited.
 */
#include "pages/RadarPageFixture.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/MapPageFake.h"
#include "actions/CPropertyActionPanel.h"
#include "editor/CBaseView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CRadarProPage.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

const wxString RadarPageFixture::kMainDir = "Window/MainWindow/";

void RadarPageFixture::SetUp()
{
    m_pScript = std::make_shared<MapPageScript>();
    WidgetPageFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before the frame is used.
    if (HasFatalFailure())
        return;
    m_pCanvas = m_pFrame->GetMainWindowCanvas();
    ASSERT_NE(m_pCanvas, nullptr);
    m_pRadarPage =
        dynamic_cast<CRadarProPage*>(m_pPanel->GetPropertyPage()->GetPage(PROP_RADAR));
    ASSERT_NE(m_pRadarPage, nullptr);
}

void RadarPageFixture::EditMap(size_t index)
{
    ASSERT_LT(index, m_pDoc->m_pMapSetModel->GetMaps().size());
    CMap* map = m_pDoc->m_pMapSetModel->GetMaps()[index];
    // EnterMapEditStatus takes no map, so the selection made here tells it which one to open.
    m_pDoc->m_pMapSetModel->SetSelectMap(map, false);
    ASSERT_EQ(m_pCanvas->EnterMapEditStatus(), 1);
}

void RadarPageFixture::EditOnlineMap()
{
    auto* viewer = new CGoogleMapViewerCtrl;
    viewer->SetWidgetRect(wxRect(100, 50, 400, 300));
    CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
    main.m_arrWidgets.push_back(viewer);
    main.m_arrSelected = {viewer};
    ASSERT_EQ(m_pCanvas->EnterGoogleMapEditStatus(), 1);
    ASSERT_NE(m_pCanvas->GetGoogleMapCtrl(), nullptr);
    // The fake goes in before the page is reported loaded, so that calls made on loading already
    // reach the script.
    m_pCanvas->GetGoogleMapCtrl()->SetScriptRunner(std::make_unique<MapPageFake>(m_pScript));
    m_pCanvas->GetGoogleMapCtrl()->OnPageLoaded();
    ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_ONLINE_MAP);
}

CRadarCtrl* RadarPageFixture::Show(const wxString& name)
{
    auto* radar = dynamic_cast<CRadarCtrl*>(Named(name));
    EXPECT_NE(radar, nullptr) << name;
    if (!radar)
        return nullptr;
    Select({radar});
    EXPECT_TRUE(m_pRadarPage->IsShown());
    m_pDoc->Modify(false);
    return radar;
}

wxCommandProcessor& RadarPageFixture::Undo() const
{
    return *m_pDoc->GetCommandProcessor();
}

size_t RadarPageFixture::Steps() const
{
    return Undo().GetCommands().GetCount();
}

void RadarPageFixture::Click(wxRadioButton* radio)
{
    // SetValue sends no event, so the one a real click would send is built by hand.
    radio->SetValue(true);
    wxCommandEvent picked(wxEVT_RADIOBUTTON, radio->GetId());
    picked.SetEventObject(radio);
    picked.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(picked);
}

void RadarPageFixture::Pick(int state, const wxString& path)
{
    wxFilePicker* picker = m_pRadarPage->GetImagePicker(CRadarProPage::StateImage(state));
    // ChangeValue is silent; the call after it makes the picker take the path.
    picker->GetTextCtrl()->ChangeValue(path);
    picker->UpdatePickerFromTextCtrl();
}

wxString RadarPageFixture::WritePicture(const wxString& name)
{
    wxImage image(20, 10);
    image.SetRGB(wxRect(0, 0, 20, 10), 30, 90, 200);
    const wxString path = PathOf(name);
    wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

wxTextCtrl* RadarPageFixture::Field(int field) const
{
    return m_pRadarPage->GetGeometryField(CWidgetProPage::GeometryField(field));
}
