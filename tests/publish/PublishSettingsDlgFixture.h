#pragma once

#include "../actions/DialogDriving.h"
#include "PublishFixture.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "publish/CPublishSettingsDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

// The sample project open with the publish settings dialog over it; the reminders are
// off unless a test turns them on.
class PublishSettingsDlgFixture : public PublishFixture
{
protected:
    void SetUp() override
    {
        PublishFixture::SetUp();
        Config* config = Singleton<Config>::Get();
        m_bPromptUser = config->PromptUser;
        m_bPromptHtml5 = config->PromptHtml5;
        config->PromptUser = false;
        config->PromptHtml5 = false;
    }

    void TearDown() override
    {
        m_pDialog.reset();
        Config* config = Singleton<Config>::Get();
        config->PromptUser = m_bPromptUser;
        config->PromptHtml5 = m_bPromptHtml5;
        PublishFixture::TearDown();
    }

    CPublishSettingModel& Settings() { return *m_pDoc->m_pPublishSettingModel; }

    void SetFormats(bool automatic, bool flash, bool swf, bool html5)
    {
        Settings().IsPublishAuto = automatic;
        Settings().IsPublishFlashVR = flash;
        Settings().IsPublishFlashVR_EXE = swf;
        Settings().IsPublishHtml5 = html5;
    }

    // Builds the dialog over the current settings and loads them, as showing it does.
    CPublishSettingsDlg& Open()
    {
        m_pDialog = std::make_unique<CPublishSettingsDlg>(nullptr, wxID_ANY, "Publish Settings");
        m_pDialog->InitDialog();
        return *m_pDialog;
    }

    std::vector<wxString> PageTitles() const
    {
        std::vector<wxString> titles;
        for (size_t i = 0; i < m_pDialog->m_pNotebook->GetPageCount(); ++i)
            titles.push_back(m_pDialog->m_pNotebook->GetPageText(i));
        return titles;
    }

    bool PublishAndSaveEnabled() const
    {
        const bool publish = m_pDialog->FindWindow(wxID_OK)->IsEnabled();
        EXPECT_EQ(publish, m_pDialog->FindWindow(wxID_APPLY)->IsEnabled());
        return publish;
    }

    // Presses a button of the dialog; the code it ended with, 0 while it stays open.
    int Press(int id)
    {
        m_pDialog->SetReturnCode(0);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(m_pDialog->FindWindow(id));
        m_pDialog->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
        return m_pDialog->GetReturnCode();
    }

    std::unique_ptr<CPublishSettingsDlg> m_pDialog;

private:
    bool m_bPromptUser = true;
    bool m_bPromptHtml5 = true;
};
