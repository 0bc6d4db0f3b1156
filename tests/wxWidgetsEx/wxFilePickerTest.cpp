/*
 * Checks the file and folder pickers, from the text field and browse button down to the path they
 * report. The fixture makes a frame and two real files in a temporary folder, and Listen collects
 * the path of each change event in m_paths, so a test can compare the whole sequence. Tests that
 * open a dialog queue their answers in a ModalAnswerer before they click the browse button, one
 * answer for each dialog in order. The validator is tested on its own against existing, missing,
 * relative and empty paths.
 */
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxDirPicker.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

class FilePickerTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the files written below need its temporary folder.
        TempDirTest::SetUp();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("pickers"), wxDefaultPosition, wxSize(400, 200));
        m_pFrame->Show();
        m_strFile = WriteFile(wxT("a.htm"), "<p>a</p>");
        m_strOther = WriteFile(wxT("b.htm"), "<p>b</p>");
    }
    void TearDown() override
    {
        // Deleting the frame at once takes the pickers and their handlers with it, before the base
        // cleans up the folder.
        delete m_pFrame;
        TempDirTest::TearDown();
    }
    // Binds the one change event this picker sends, chosen by its own event type, and returns the
    // picker so that it can wrap a new expression. The handler writes to the fixture, so the
    // picker must not outlive it.
    template <class Picker> Picker* Listen(Picker* picker)
    {
        picker->Bind(picker->GetEventType() == wxEVT_FILEPICKER_CHANGED ? wxEVT_FILEPICKER_CHANGED
                                                                        : wxEVT_DIRPICKER_CHANGED,
                     [this, picker](wxFileDirPickerEvent& e) {
                         EXPECT_EQ(picker, e.GetEventObject());
                         m_paths.push_back(e.GetPath());
                     });
        return picker;
    }
    // The style alone decides how the picker behaves; the id, message and wildcard are the same in
    // each file test, and the dialog test expects the message "Open" again as its title.
    wxFilePicker* MakeFile(long style, const wxString& path = wxEmptyString)
    {
        return Listen(new wxFilePicker(m_pFrame, 9, path, wxT("Open"), wxT("*.htm"),
                                       wxDefaultPosition, wxDefaultSize, style));
    }
    // The native dialogs take the path asynchronously; let the toolkit catch up.
    template <class Dialog> static void Choose(Dialog* dialog, const wxString& path)
    {
        // Waits up to 200 rounds of 5 ms, about a second, for the dialog to show the path. It
        // gives up without a failure of its own, so a path that never arrives shows up in the
        // caller's checks.
        dialog->SetPath(path);
        for (int i = 0; i < 200 && dialog->GetPath() != path; ++i)
        {
            wxYield();
            wxMilliSleep(5);
        }
    }
    static void Browse(wxFileDirPickerBase* picker)
    {
        ControlTest::Click(picker->GetButton(), wxPoint(2, 2));
    }

    wxFrame* m_pFrame = nullptr;
    wxString m_strFile;
    wxString m_strOther;
    // Paths in the order they were reported; an empty string is an entry too and means the path
    // was cleared.
    std::vector<wxString> m_paths;
};

TEST_F(FilePickerTest, TypingIsRefusedAndBackspaceClears)
{
    // Without wxFDP_EDITABLE the field only displays the path, so letters are refused and just the
    // clearing keys have an effect.
    auto* picker = MakeFile(wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST, m_strFile);
    wxTextCtrl* text = picker->GetTextCtrl();
    EXPECT_EQ(m_strFile, text->GetValue());
    EXPECT_EQ(text->GetLastPosition(), text->GetInsertionPoint()) << "caret at the end";

    EXPECT_TRUE(ControlTest::Key(text, wxEVT_KEY_DOWN, 'x')) << "the letter is swallowed";
    EXPECT_EQ(m_strFile, picker->GetPath());
    EXPECT_TRUE(m_paths.empty());

    ControlTest::Key(text, wxEVT_KEY_DOWN, WXK_BACK);
    EXPECT_EQ(wxString(), text->GetValue());
    EXPECT_EQ(wxString(), picker->GetPath());
    // The events are counted after both halves of the key stroke, so key down and key up together
    // must give exactly one.
    ControlTest::Key(text, wxEVT_KEY_UP, WXK_BACK);
    EXPECT_EQ(std::vector<wxString>{wxString()}, m_paths) << "one event with the empty path";
}

TEST_F(FilePickerTest, EditableFieldReportsEachChange)
{
    auto* picker = MakeFile(wxFDP_EDITABLE | wxFLP_USE_TEXTCTRL | wxFLP_OPEN);
    // No file has to exist under this style, so even the half-typed "h" counts as a path and is
    // reported.
    picker->GetTextCtrl()->SetValue(wxT("h"));
    picker->GetTextCtrl()->SetValue(wxT("ht"));
    EXPECT_EQ((std::vector<wxString>{wxT("h"), wxT("ht")}), m_paths);
    EXPECT_EQ(wxT("ht"), picker->GetPath());
}

TEST_F(FilePickerTest, MustExistRevertsToOldPath)
{
    auto* picker = MakeFile(wxFDP_EDITABLE | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST, m_strFile);
    // The refused path must leave no trace: the field shows the old file again and no event goes
    // out, not even for the step back.
    picker->GetTextCtrl()->SetValue(PathOf(wxT("missing.htm")));
    EXPECT_EQ(m_strFile, picker->GetTextCtrl()->GetValue());
    EXPECT_TRUE(m_paths.empty());
    picker->GetTextCtrl()->SetValue(m_strOther);
    EXPECT_EQ(std::vector<wxString>{m_strOther}, m_paths);
}

TEST_F(FilePickerTest, BrowseDialogSetsPathOnlyWhenDifferent)
{
    auto* picker = MakeFile(wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST, m_strFile);
    ModalAnswerer answers;
    wxString shownFolder;
    // Three answers for three clicks: another file, the same file again, then cancel. Only the
    // first changes the path, so m_paths ends with one entry.
    answers.Answer([&](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        EXPECT_TRUE(files);
        // Kept in a local and compared after the dialog has closed; the dialog should open in the
        // folder of the current file.
        shownFolder = files->GetDirectory();
        EXPECT_EQ(wxT("Open"), files->GetMessage());
        Choose(files, m_strOther);
        return wxID_OK;
    });
    answers.Answer([&](wxDialog* dialog) {
        Choose(static_cast<wxFileDialog*>(dialog), m_strOther);
        return wxID_OK;
    });
    answers.Answer(wxID_CANCEL);
    Browse(picker);
    EXPECT_EQ(Dir(), shownFolder);
    EXPECT_EQ(std::vector<wxString>{m_strOther}, m_paths);
    EXPECT_EQ(m_strOther, picker->GetTextCtrl()->GetValue());
    Browse(picker);
    Browse(picker);
    EXPECT_EQ(1u, m_paths.size()) << "same path, then cancelled";
}

TEST_F(FilePickerTest, RelativePathOpensInInitialFolder)
{
    auto* picker = MakeFile(wxFLP_USE_TEXTCTRL | wxFLP_SAVE, m_strFile);
    // A relative name gives the dialog no folder to start in, so it must fall back on that of the
    // file passed at construction.
    picker->SetPath(wxT("relative.htm"));
    EXPECT_TRUE(m_paths.empty()) << "SetPath reports nothing";
    ModalAnswerer answers;
    answers.Answer([&](wxDialog* dialog) {
        EXPECT_EQ(Dir(), static_cast<wxFileDialog*>(dialog)->GetDirectory());
        return wxID_CANCEL;
    });
    Browse(picker);
}

TEST_F(FilePickerTest, FolderPicker)
{
    // The folder has to exist first, as the picker is made with wxDIRP_DIR_MUST_EXIST.
    wxFileName::Mkdir(PathOf(wxT("sub")));
    auto* picker = Listen(new wxDirPicker(m_pFrame, wxID_ANY, PathOf(wxT("sub")), wxT("Folder"),
                                          wxDefaultPosition, wxDefaultSize,
                                          wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST));
    EXPECT_TRUE(picker->CheckPath(PathOf(wxT("sub"))));
    EXPECT_FALSE(picker->CheckPath(PathOf(wxT("nope"))));
    ModalAnswerer answers;
    // Answers OK without choosing anything, which must not be taken for a change to an empty path.
    answers.Answer([&](wxDialog* dialog) {
        auto* folders = dynamic_cast<wxDirDialog*>(dialog);
        EXPECT_TRUE(folders);
        EXPECT_EQ(wxT("Folder"), folders->GetMessage());
        return wxID_OK;
    });
    Browse(picker);
    EXPECT_TRUE(m_paths.empty()) << "a dialog that gives no folder changes nothing";
    EXPECT_EQ(PathOf(wxT("sub")), picker->GetPath());

    // The field is not for typing; clearing it empties the path.
    ControlTest::Key(picker->GetTextCtrl(), wxEVT_KEY_DOWN, WXK_DELETE);
    // Only the key down was sent, so clearing the folder field has to report without waiting for
    // the key up.
    EXPECT_EQ(std::vector<wxString>{wxString()}, m_paths);
}

TEST_F(FilePickerTest, ValidatorChecksAndTransfers)
{
    // The validator works on this variable through its pointer, so the variable must outlive the
    // picker's use of it.
    wxString value = m_strOther;
    auto* mustExist = MakeFile(wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST);
    mustExist->SetValidator(wxFileDirValidator(&value));
    // SetValidator stores a clone, so the test has to ask the picker for the validator that is
    // really in use.
    wxValidator* validator = mustExist->GetValidator();
    EXPECT_TRUE(validator->TransferToWindow());
    EXPECT_EQ(m_strOther, mustExist->GetPath());

    struct Case
    {
        wxString path;
        bool valid;
    };
    // Only an absolute path to a missing file fails. An empty path and a relative one pass even
    // with wxFLP_FILE_MUST_EXIST, although no such relative file was made.
    const Case cases[] = {{wxEmptyString, true},
                          {wxT("some/relative.htm"), true},
                          {m_strFile, true},
                          {PathOf(wxT("missing.htm")), false}};
    for (const Case& c : cases)
    {
        mustExist->SetPath(c.path);
        EXPECT_EQ(c.valid, validator->Validate(m_pFrame)) << c.path;
    }
    mustExist->SetPath(m_strFile);
    EXPECT_TRUE(validator->TransferFromWindow());
    EXPECT_EQ(m_strFile, value);

    auto* open = MakeFile(wxFLP_USE_TEXTCTRL | wxFLP_OPEN);
    // With a null pointer there is nothing to write to, yet the transfer must still succeed or it
    // would block a dialog. The missing file passes because this style does not ask for it to
    // exist.
    open->SetValidator(wxFileDirValidator(nullptr));
    open->SetPath(PathOf(wxT("missing.htm")));
    EXPECT_TRUE(open->GetValidator()->Validate(m_pFrame));
    EXPECT_TRUE(open->GetValidator()->TransferFromWindow()) << "no string bound";
}

// The browse button shows its folder picture: drawn on screen, the button is not blank.
TEST_F(FilePickerTest, BrowseButtonIsVisible)
{
    auto* picker = new wxFilePicker(m_pFrame, wxID_ANY, m_strFile, wxT("Open"), wxT("*.htm"),
                                    wxDefaultPosition, wxSize(300, -1),
                                    wxFLP_USE_TEXTCTRL | wxFLP_SAVE);
    wxCustomButton* button = picker->GetButton();
    // Stops the test here if there is no button, since the loop below would use the null pointer.
    ASSERT_NE(button, nullptr);
    for (const wxBitmap& picture : {button->GetBitmapLabel(), button->GetBitmapDisabled()})
    {
        const wxImage image = picture.ConvertToImage();
        // Counts the pixels that are not transparent, each adding 1, so a picture that exists but
        // is fully transparent fails as well. The disabled picture is held to the same limit as
        // the normal one.
        int shown = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                shown += !image.IsTransparent(x, y);
        EXPECT_GT(shown, 40);
    }
}
