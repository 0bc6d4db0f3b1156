/*
 * Opens a project in a temporary folder and shows a list page next to a canvas, so that tests can
 * drive the page without a user. The page class is the template parameter; it needs a window-style
 * constructor and a GetList. SetUp builds the document, then the windows, then the view, and sends
 * the open event last; TearDown closes the document before the frame. The helpers read rows from
 * the list control and send events straight to the handlers. Those for dialogs queue an answer
 * with a ModalAnswerer and so must be called before the action that opens the dialog.
 */
#pragma once

#include "editor/CBaseView.h"
#include "editor/MainWindowView.h"
#include "model/ModelTestSupport.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/palette.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <vector>

// The fixture project (scenes Pier and Lighthouse, map Floor1, the popup window
// InfoWindow holding the map viewer) opened from a copy in the test's folder with its
// pictures, its main window view bound to a canvas, and the list page beside the canvas
// in one frame.
template <class Page>
class ListPageFixture : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Kept so that TearDown can restore it; the working directory belongs to the whole
        // process.
        m_strOldCwd = wxGetCwd();
        wxFileName::Mkdir(PathOf("elsewhere"), 0777);
        // The folder is new and empty, so a relative path resolved against the working directory
        // instead of the project folder finds no picture.
        wxSetWorkingDirectory(PathOf("elsewhere"));
        Picture("Tour/Scene/pano1.jpg", 400, 200, *wxRED);
        Picture("Tour/Scene/pano2.jpg", 600, 300, *wxGREEN);
        Picture("Tour/Map/floor1.png", 300, 200, *wxBLUE);
        m_pDoc = new QuillmereDoc;
        m_manager.AddDocument(m_pDoc);
        ASSERT_TRUE(m_pDoc->ReadQMFile(wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm"));
        // The file is read from the test data, but from here on the project's folder is the one in
        // the test's directory, where the pictures were just written. It has to be set before the
        // relative paths and the project folders are worked out.
        m_pDoc->m_strProjectDir = PathOf("Tour");
        m_pDoc->InitRelativePath();
        ASSERT_TRUE(m_pDoc->CreateProjectDir());
        // Tests start from an unmodified document, whatever the steps above did to the flag.
        m_pDoc->Modify(false);

        m_pFrame = new wxFrame(nullptr, wxID_ANY, "lists", wxDefaultPosition, wxSize(1200, 700));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        m_pPage = new Page(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(320, 600));
        row->Add(m_pPage, 0, wxEXPAND);
        m_pCanvas = new CBaseView(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(860, 700));
        row->Add(m_pCanvas, 1, wxEXPAND);
        m_pFrame->SetSizer(row);
        m_pView = new MainWindowView;
        m_pView->SetDocument(m_pDoc);
        m_pView->BindCanvas(m_pCanvas);
        // Called once the view has both its document and its canvas.
        m_pView->OnCreate(m_pDoc, 0);
        m_manager.ActivateView(m_pView);
        m_pFrame->Show();
        m_pFrame->Layout();
        // Sent last, when page, canvas and active view are all in place for whoever reacts to it.
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_OPEN_PROJECT);
        wxYield();
    }
    void TearDown() override
    {
        // An unmodified document closes without asking whether to save, which would wait for an
        // answer in a dialog.
        m_pDoc->Modify(false);
        // Closes the document and its view while the canvas they use still exists; the frame goes
        // after them.
        m_manager.CloseDocuments(true);
        m_pFrame->Destroy();
        // Destroy only queues a top-level window for deletion, so pending work is run here.
        wxYield();
        // Leaves the test's folder before the base fixture tears down.
        wxSetWorkingDirectory(m_strOldCwd);
        TempDirTest::TearDown();
    }

    // Writes a picture of one colour; the type follows the extension.
    wxString Picture(const wxString& relative, int width, int height, const wxColour& colour)
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
        const wxString path = PathOf(relative);
        // Creates missing parent folders too, as saving the image does not.
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        // The GIF writer wants a palette: the picture's one colour (the toolkit's quantizer
        // writes past its table for such a picture).
        if (path.EndsWith(".gif"))
        {
            const unsigned char red[] = {colour.Red()}, green[] = {colour.Green()},
                                blue[] = {colour.Blue()};
            image.SetPalette(wxPalette(1, red, green, blue));
        }
        EXPECT_TRUE(image.SaveFile(path)) << path;
        return path;
    }
    wxString ProjectFile(const wxString& relative) const { return PathOf("Tour/" + relative); }
    // A JPEG of 96 × 48 cut short after two thirds of its bytes.
    wxString CutShortJpeg(const wxString& relative) const
    {
        return WriteFile(relative,
                         ReadFile(wxString(QM_TEST_DATA_DIR) + "/pictures/cut-short.jpg"));
    }

    qm::wxTreeListCtrl& List() const { return *m_pPage->GetList(); }
    // Walks the direct children of the root in their order; deeper items are not included. The
    // cookie carries the position between the calls and must be the same variable throughout.
    std::vector<wxTreeItemId> RowIds() const
    {
        std::vector<wxTreeItemId> rows;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = List().GetFirstChild(List().GetRootItem(), cookie); item.IsOk();
             item = List().GetNextChild(List().GetRootItem(), cookie))
            rows.push_back(item);
        return rows;
    }
    std::vector<wxString> Rows(int column = 0) const
    {
        std::vector<wxString> texts;
        for (const wxTreeItemId& item : RowIds())
            texts.push_back(List().GetItemText(item, column));
        return texts;
    }
    std::vector<wxString> SelectedRows() const
    {
        wxArrayTreeItemIds selected;
        List().GetSelections(selected);
        std::vector<wxString> texts;
        for (const wxTreeItemId item : selected)
            texts.push_back(List().GetItemText(item));
        return texts;
    }
    // Returns the first row whose first column matches. A missing name fails the test without
    // stopping it, and the caller goes on with an invalid item.
    wxTreeItemId Row(const wxString& name) const
    {
        for (const wxTreeItemId& item : RowIds())
            if (List().GetItemText(item) == name)
                return item;
        ADD_FAILURE() << "no row " << name;
        return wxTreeItemId();
    }
    // Selects the first row alone and adds the others, as control-clicks do.
    void SelectRows(const std::vector<wxString>& names)
    {
        // Only the first call clears the old selection; an empty list of names leaves it as it
        // was.
        for (size_t i = 0; i < names.size(); ++i)
            List().SelectItem(Row(names[i]), wxTreeItemId(), i == 0);
    }
    // Sends the button's own command event and lets it travel up to its handler. Whether the
    // button is enabled is not looked at; Enabled asks the page about that.
    void Click(int id)
    {
        wxWindow* button = m_pPage->FindWindow(id);
        ASSERT_TRUE(button) << id;
        wxCommandEvent click(wxEVT_CUSBUT, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    void Menu(int id)
    {
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(m_pPage);
        m_pPage->GetEventHandler()->ProcessEvent(menu);
    }
    // The event starts out not enabled, so an id for which no handler calls Enable reads as false.
    bool Enabled(int id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(m_pPage);
        m_pPage->GetEventHandler()->ProcessEvent(update);
        return update.GetEnabled();
    }
    // Renames the row in place: the editor opened, the text put in, Enter.
    void Rename(const wxString& row, const wxString& text)
    {
        List().EditLabel(Row(row), 0);
        ASSERT_TRUE(List().GetEditControl());
        // ChangeValue sends no text event, unlike typing.
        List().GetEditControl()->ChangeValue(text);
        List().EndEdit(false);
    }
    // Whether the in-place editor takes a typed character.
    bool TakesTyped(const wxString& row, wxChar typed)
    {
        List().EditLabel(Row(row), 0);
        wxTextCtrl* edit = List().GetEditControl();
        EXPECT_TRUE(edit);
        wxKeyEvent key(wxEVT_CHAR);
        // Both codes are filled in, since a handler may read either one.
        key.m_keyCode = typed;
        key.m_uniChar = typed;
        key.SetEventObject(edit);
        // A handler that swallows the key makes ProcessEvent return true, which means the
        // character was refused. One that skips it lets the character through to the control.
        const bool refused = edit->GetEventHandler()->ProcessEvent(key);
        // Cancels the edit, so the row keeps its name.
        List().EndEdit(true);
        return !refused;
    }
    // Sends the list's event about a row, as the list does.
    void SendTreeEvent(wxEventType type, const wxString& row)
    {
        // Carries the list's id, so handlers bound to that id receive it.
        wxTreeEvent event(type, List().GetId());
        event.SetEventObject(&List());
        event.SetItem(Row(row));
        List().GetEventHandler()->ProcessEvent(event);
    }
    // Sends only the end of the drag; a test that needs its beginning sends that itself with
    // SendTreeEvent.
    void Drop(const wxString& target) { SendTreeEvent(wxEVT_TREE_END_DRAG, target); }
    static wxArrayString Paths(std::initializer_list<wxString> paths)
    {
        wxArrayString array;
        for (const wxString& path : paths)
            array.Add(path);
        return array;
    }
    // Answers the next file dialog with one chosen file.
    static void ChooseFile(ModalAnswerer& answers, const wxString& path)
    {
        // The path is captured by value because the answer runs later, when the dialog opens and
        // this call has long returned.
        answers.Answer([path](wxDialog* dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(dialog);
            EXPECT_TRUE(files);
            if (!files)
                return static_cast<int>(wxID_CANCEL);
            files->SetPath(path);
            // The native dialog takes the path asynchronously.
            const auto chosen = [files]() {
                // With wxFD_MULTIPLE the dialog reports its choice through GetPaths, and GetPath
                // is not meant to be used.
                if (!files->HasFlag(wxFD_MULTIPLE))
                    return files->GetPath();
                wxArrayString paths;
                files->GetPaths(paths);
                return paths.empty() ? wxString() : paths.front();
            };
            // Waits at most 200 rounds of 5 ms, about a second, and then presses OK even if the
            // path has not arrived.
            for (int i = 0; i < 200 && chosen() != path; ++i)
            {
                wxYield();
                wxMilliSleep(5);
            }
            return static_cast<int>(wxID_OK);
        });
    }
    // Answers the next text entry with a text and the button.
    static void Enter(ModalAnswerer& answers, const wxString& text, int button = wxID_OK)
    {
        // The text is put in whichever button is given, so with wxID_CANCEL a test can show that
        // the entered text is dropped.
        answers.Answer([text, button](wxDialog* dialog) {
            auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
            EXPECT_TRUE(entry);
            if (entry)
                entry->SetValue(text);
            return button;
        });
    }

    wxString m_strOldCwd;
    wxDocManager m_manager;
    // None of these pointers owns its object: closing the documents deletes the document and its
    // view, and destroying the frame takes the page and the canvas with it.
    QuillmereDoc* m_pDoc = nullptr;
    wxFrame* m_pFrame = nullptr;
    CBaseView* m_pCanvas = nullptr;
    QuillmereView* m_pView = nullptr;
    Page* m_pPage = nullptr;
};
