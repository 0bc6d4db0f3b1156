#include "prefs/CPreferenceDlg.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "support/ToolkitComplaints.h"
#include "model/NumberText.h"
#include "model/Singleton.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <functional>
#include <string>

namespace
{
class PreferenceDlgTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Singleton<Config>::Free();
        m_pConfig = Singleton<Config>::Get();
    }
    void TearDown() override
    {
        Singleton<Config>::Free();
        TempDirTest::TearDown();
    }

    // The whole preferences as the file would hold them.
    static std::string Stored()
    {
        wxXmlDocument doc;
        doc.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "Preferences"));
        Singleton<Config>::Get()->Write(doc.GetRoot());
        wxStringOutputStream out;
        doc.Save(out);
        return out.GetString().utf8_string();
    }

    // Shows the dialog; `drive` sees it as the user would, with the stored values in place.
    int Run(const std::function<int(CPreferenceDlg*)>& drive)
    {
        CPreferenceDlg dialog(nullptr, wxID_ANY, "Preferences");
        ModalAnswerer answers;
        answers.Answer([&](wxDialog* d) {
            auto* dlg = dynamic_cast<CPreferenceDlg*>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg)
                return static_cast<int>(wxID_CANCEL);
            dlg->InitDialog();
            return drive(dlg);
        });
        return dialog.ShowModal();
    }

    static int PressOK(CPreferenceDlg* dlg)
    {
        wxWindow* ok = dlg->FindWindow(wxID_OK);
        EXPECT_NE(ok, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(click);
        return wxID_OK;
    }

    static void Choose(wxChoice* choice, int index)
    {
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    static void Spin(wxSpinCtrl* spin, int value)
    {
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(value);
        spin->GetEventHandler()->ProcessEvent(event);
    }

    Config* m_pConfig = nullptr;
};
} // namespace

TEST_F(PreferenceDlgTest, OkStoresTheEditedValues)
{
    m_pConfig->StartPage = 2; // "NewPro" in older files
    m_pConfig->TransEffect = "Blinds";
    m_pConfig->m_Tooltip.m_strHint = "stored hint";
    m_pConfig->m_Tooltip.m_nAlign = 2;
    m_pConfig->m_Tooltip.Time1 = 0.25;
    m_pConfig->m_Tooltip.Time2 = 2.0;
    const wxString flashFolder = m_pConfig->m_strUserPath[USER_PATH_FLASH];
    const wxString image = WriteFile("pictures/wait.png", "x");
    const wxString flash = WriteFile("movies/bar.swf", "x");

    EXPECT_EQ(Run([&](CPreferenceDlg* d) {
                  EXPECT_FALSE(d->m_pShowStartPage->GetValue());
                  EXPECT_FALSE(d->m_pOpenLastProject->GetValue());
                  EXPECT_EQ(d->m_pTransition->GetSelection(), 2);
                  EXPECT_TRUE(d->m_pDuration->IsEnabled());
                  EXPECT_EQ(d->m_pHintDelay->GetValue(), "0.25");
                  EXPECT_EQ(d->m_pHintDisplayTime->GetValue(), "2.00");
                  d->m_pUndoText->ChangeValue("12abc");
                  d->m_pHintDelay->ChangeValue("1.5");
                  d->m_pHintBold->SetValue(true);
                  d->m_pHintBgColor->SetColour(wxColour(1, 2, 3));
                  d->m_pLWImagePicker->SetPath(image);
                  d->m_pSVSwfPicker->SetPath(flash);
                  d->m_pSVBarWidth->ChangeValue("");
                  Choose(d->m_pTransition, 5);
                  return PressOK(d);
              }),
              wxID_OK);

    EXPECT_EQ(m_pConfig->UndoLevel, 12);
    EXPECT_EQ(m_pConfig->StartPage, 1);
    EXPECT_DOUBLE_EQ(m_pConfig->m_Tooltip.Time1, 1.5);
    EXPECT_DOUBLE_EQ(m_pConfig->m_Tooltip.Time2, 2.0);
    EXPECT_TRUE(m_pConfig->m_Tooltip.m_bBold);
    EXPECT_EQ(m_pConfig->m_Tooltip.m_clrBackground, wxColour(1, 2, 3));
    EXPECT_TRUE(m_pConfig->m_Tooltip.m_strHint.empty()) << "a fresh hint record";
    EXPECT_EQ(m_pConfig->m_Tooltip.m_nAlign, 0);
    EXPECT_EQ(m_pConfig->LoadingWindow.PreLoadingImg, image);
    EXPECT_EQ(m_pConfig->m_strUserPath[USER_PATH_BG_IMAGE], PathOf("pictures"));
    EXPECT_EQ(m_pConfig->SceneViewer.SWFFile, flash);
    EXPECT_EQ(m_pConfig->m_strUserPath[USER_PATH_FLASH], flashFolder)
        << "the scene viewer's file leaves the remembered folder";
    EXPECT_EQ(m_pConfig->SceneViewer.Bar_Width, -1);
    EXPECT_EQ(m_pConfig->TransEffect, "Slide");
}

TEST_F(PreferenceDlgTest, CancelChangesNothing)
{
    m_pConfig->m_Tooltip.m_strHint = "kept";
    const std::string before = Stored();
    const wxString image = WriteFile("elsewhere/wait.png", "x");

    EXPECT_EQ(Run([&](CPreferenceDlg* d) {
                  d->m_pUndoText->ChangeValue("3");
                  d->m_pOpenLastProject->SetValue(true);
                  d->m_pLWImagePicker->SetPath(image);
                  d->m_pLWBgColor->SetColour(*wxRED);
                  Choose(d->m_pSVStyle, 2);
                  Spin(d->m_pSpeed, 77);
                  return static_cast<int>(wxID_CANCEL);
              }),
              wxID_CANCEL);

    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(m_pConfig->m_Tooltip.m_strHint, "kept");
}

TEST_F(PreferenceDlgTest, BarStyleShowsAndEnablesItsControls)
{
    m_pConfig->LoadingWindow.Style = 2;
    m_pConfig->SceneViewer.Style = 1;
    Run([&](CPreferenceDlg* d) {
        EXPECT_TRUE(d->m_pLWSwfPicker->IsShown());
        EXPECT_FALSE(d->m_pLWShowPreloaded->IsShown());
        EXPECT_FALSE(d->m_pLWTrackColor->IsEnabled());
        EXPECT_TRUE(d->m_pSVTrackColor->IsEnabled());
        EXPECT_TRUE(d->m_pSVBarColor->IsEnabled());
        EXPECT_FALSE(d->m_pSVSwfPicker->IsShown());

        Choose(d->m_pSVStyle, 2);
        EXPECT_TRUE(d->m_pSVFileLabel->IsShown());
        EXPECT_TRUE(d->m_pSVSwfPicker->IsShown());
        EXPECT_FALSE(d->m_pSVShowPreloaded->IsShown());
        EXPECT_FALSE(d->m_pSVTextColor->IsShown());
        for (wxWindow* w : {(wxWindow*)d->m_pSVBarWidth, (wxWindow*)d->m_pSVBarHeight,
                            (wxWindow*)d->m_pSVTrackColor, (wxWindow*)d->m_pSVBarColor})
            EXPECT_FALSE(w->IsEnabled());

        Choose(d->m_pSVStyle, 0);
        EXPECT_FALSE(d->m_pSVSwfPicker->IsShown());
        EXPECT_TRUE(d->m_pSVShowPreloaded->IsShown());
        EXPECT_FALSE(d->m_pSVShowPreloaded->IsEnabled());
        EXPECT_FALSE(d->m_pSVTextColor->IsEnabled());
        EXPECT_FALSE(d->m_pSVBarWidth->IsEnabled());

        Choose(d->m_pTransition, 0);
        EXPECT_FALSE(d->m_pDuration->IsEnabled());
        EXPECT_TRUE(d->m_pLWBgColor->IsEnabled()) << "not part of the style rule";
        return static_cast<int>(wxID_CANCEL);
    });
}

TEST_F(PreferenceDlgTest, FieldOfViewStaysBetweenMinAndMax)
{
    m_pConfig->MinFov = 30;
    m_pConfig->MaxFov = 90;
    m_pConfig->Fov = 60;
    Run([&](CPreferenceDlg* d) {
        EXPECT_EQ(d->m_pInitFov->GetMin(), 30);
        EXPECT_EQ(d->m_pInitFov->GetMax(), 90);
        EXPECT_EQ(d->m_pMinFov->GetMin(), 10) << "the bounds' own ranges stay";
        Spin(d->m_pInitFov, 80);
        EXPECT_EQ(d->m_pMaxFov->GetMin(), 80);
        EXPECT_EQ(d->m_pMinFov->GetMax(), 80);
        Spin(d->m_pMaxFov, 85);
        EXPECT_EQ(d->m_pInitFov->GetMax(), 85);
        Spin(d->m_pMinFov, 40);
        EXPECT_EQ(d->m_pInitFov->GetMin(), 40);
        return PressOK(d);
    });
    EXPECT_EQ(m_pConfig->Fov, 80);
    EXPECT_EQ(m_pConfig->MinFov, 40);
    EXPECT_EQ(m_pConfig->MaxFov, 85);
}

TEST(PreferenceNumbers, PointDecimalsWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(wxDoubleToStr(0.25), "0.25");
    EXPECT_EQ(wxDoubleToStr(2.0), "2.00");
    EXPECT_DOUBLE_EQ(wxStrToDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(wxStrToDouble("1.5s"), 1.5);
    EXPECT_DOUBLE_EQ(wxStrToDouble(""), 0.0);
    EXPECT_DOUBLE_EQ(wxStrToDouble("abc"), 0.0);
    EXPECT_EQ(wxIntToStr(-1), "-1");
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// Shown for real, the dialog raises no toolkit complaint; every number field shows its
// widest value whole, and the face choice is never blank, installed face or not.
TEST_F(PreferenceDlgTest, FieldsShowTheirValuesWhole)
{
    m_pConfig->m_Tooltip.m_strFaceName = "No Such Face";
    ToolkitComplaints complaints;
    CPreferenceDlg dialog(nullptr, wxID_ANY, "Preferences");
    dialog.InitDialog();
    dialog.Show();
    wxTheApp->ProcessIdle();
    const struct
    {
        wxControl* field;
        const char* widest;
    } fields[] = {{dialog.m_pSVBarWidth, "800"}, {dialog.m_pHintSize, "100"},
                  {dialog.m_pPan, "-180"}};
    for (const auto& f : fields)
    {
        const int text = f.field->GetTextExtent(f.widest).x;
        EXPECT_GE(f.field->GetSize().x, f.field->GetSizeFromTextSize(text).x) << f.widest;
    }
    EXPECT_EQ(dialog.m_pHintFace->GetStringSelection(), "No Such Face");
    EXPECT_GT(dialog.m_pHintFace->GetCount(), 1u);
    dialog.Hide();
    EXPECT_EQ(complaints.Lines(), "");
}
