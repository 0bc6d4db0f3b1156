/*
 * Shows the main frame for widget page tests and acts on a page by sending its controls the events
 * a user would cause. A file choice takes two steps in a fixed order: ChooseFile queues the
 * answer, then Browse presses the picker's button, whose dialog uses it up. History and Commands
 * read the main window's command processor, and MovieHeader with WriteBytes makes small input
 * files.
 */
#include "pages/WidgetPageFixture.h"

#include "model/CMainWindowModel.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirPickerBase.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/ffile.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

void WidgetPageFixture::SetUp()
{
    ActionPageFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the frame
    // would be used after a failed start.
    if (HasFatalFailure())
        return;
    // The slider pops up at the button's place on the screen.
    m_pFrame->Show();
}

wxCommandProcessor& WidgetPageFixture::History() const
{
    return *m_pDoc->m_pMainWindowModel->m_pCommandProcessor;
}

size_t WidgetPageFixture::Commands() const
{
    return History().GetCommands().GetCount();
}

void WidgetPageFixture::Leave(wxWindow* field)
{
    wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
    lost.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(lost);
}

void WidgetPageFixture::Type(wxTextCtrl* field, const wxString& text)
{
    // The user clicks into the field first.
    wxFocusEvent entered(wxEVT_SET_FOCUS, field->GetId());
    entered.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(entered);
    // ChangeValue sends no text event, so the page learns of the new text when Leave takes the
    // focus away.
    field->ChangeValue(text);
    Leave(field);
}

void WidgetPageFixture::Browse(wxFileDirPickerBase* picker, const wxString& path)
{
    ModalAnswerer answers;
    ChooseFile(answers, path);
    Browse(picker, answers);
}

void WidgetPageFixture::ChooseFile(ModalAnswerer& answers, const wxString& path)
{
    answers.Answer([path](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        EXPECT_NE(files, nullptr);
        if (!files)
            return wxID_CANCEL;
        files->SetPath(path);
        // The native dialog takes the path asynchronously.
        for (int i = 0; i < 200 && files->GetPath() != path; ++i)
        {
            wxYield();
            wxMilliSleep(5);
        }
        return wxID_OK;
    });
}

void WidgetPageFixture::Browse(wxFileDirPickerBase* picker, ModalAnswerer& answers)
{
    wxCustomButton* button = picker->GetButton();
    wxCommandEvent click(wxEVT_CUSBUT, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    // An answer still queued here means that the press opened no dialog.
    EXPECT_EQ(answers.GetPending(), 0u);
}

std::string WidgetPageFixture::MovieHeader(int width, int height)
{
    // 15-bit fields: 5 + 4 * 15 bits of frame rectangle, in twips.
    const int values[] = {0, width * 20, 0, height * 20};
    std::string rect;
    unsigned int acc = 15;
    int count = 5;
    const auto flush = [&] {
        while (count >= 8)
        {
            rect += static_cast<char>((acc >> (count - 8)) & 0xff);
            count -= 8;
        }
    };
    for (int value : values)
    {
        // Older bits may fall off the top: at most 20 pending bits matter. The fields are signed,
        // so sizes hold up to 819 pixels (16380 twips).
        acc = (acc << 15) | (static_cast<unsigned int>(value) & 0x7fff);
        count += 15;
        flush();
    }
    rect += static_cast<char>((acc << (8 - count)) & 0xff);
    std::string movie = "FWS";
    movie += '\x0a';
    // Whole file in bytes, lowest byte first: the 65 bits of rectangle take 9 bytes, so 8 + 9 + 4
    // = 21.
    const size_t length = 8 + rect.size() + 4;
    for (int i = 0; i < 4; ++i)
        movie += static_cast<char>((length >> (8 * i)) & 0xff);
    // The explicit 4 is needed, as the text begins with a zero byte.
    return movie + rect + std::string("\x00\x18\x01\x00", 4);
}

void WidgetPageFixture::WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened()) << path;
    file.Write(bytes.data(), bytes.size());
}
