/*
 * Builds the start page from hand-placed custom buttons and turns a click into a stored action. A
 * project choice goes through Choose, which records the action and path and ends the modal loop;
 * RunAction is meant to run after that, reading the two fields and asking the document manager for
 * the document. Recent entries are found again by their index in the file history, samples by the
 * path in their tool tip. Help and new features leave the page up, while Exit sets a flag that
 * stops the run.
 */
#include "app/CStartPageDlg.h"

#include "app/AppCore.h"
#include "model/QuillmereDocManager.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

namespace
{
const int kFeatureId = 6299;
const int kSampleFirst = 6300;
const int kSampleLast = 6304;
const long kCommandStyle = wxCUSBUT_RIGHT | wxCUSBUT_BUTTON; // acts on release
const long kEntryStyle = wxCUSBUT_RIGHT | wxCUSBUT_GROUP;    // acts on the press

// The artwork of the page and its icons: plain drawn pictures of the sizes the layout
// relies on.
wxBitmap MakePicture(int width, int height, const wxColour& colour)
{
    // White serves as the transparent colour: the margin and the cut corners stay white and the
    // mask hides them. The bitmap leaves the drawing context before it gets its mask, since it
    // must not be used elsewhere while selected there.
    wxBitmap picture(width, height);
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour));
    dc.DrawRoundedRectangle(1, 1, width - 2, height - 2, 2);
    dc.SelectObject(wxNullBitmap);
    picture.SetMask(new wxMask(picture, *wxWHITE));
    return picture;
}

wxBitmap MakeTitle()
{
    // The same size as the dialog that the parent constructor makes, so the picture lies behind
    // all of the controls; only the top 80 rows are coloured.
    wxBitmap title(566, 415);
    wxMemoryDC dc(title);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.GradientFillLinear(wxRect(0, 0, 566, 80), wxColour(24, 48, 96), wxColour(72, 120, 176));
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFont(wxFontInfo(22).Family(wxFONTFAMILY_SWISS).Bold()));
    dc.DrawText("Quillmere", 30, 20);
    dc.SelectObject(wxNullBitmap);
    return title;
}

wxCustomButton* AddButton(wxWindow* parent, int id, const wxString& label, const wxBitmap& normal,
                          const wxBitmap& focus, const wxPoint& pos, const wxSize& size,
                          long style, const wxString& tip)
{
    auto* button = new wxCustomButton(parent, id, label, normal, pos, size, style, tip,
                                      wxDefaultValidator, "wxCustomButton");
    button->SetBackgroundColour(*wxWHITE);
    button->SetBitmapFocus(focus);
    if (style == kEntryStyle)
        button->SetValue(false);
    return button;
}

void AddLabel(wxWindow* parent, const wxString& text, const wxPoint& pos)
{
    auto* label = new wxStaticText(parent, wxID_STATIC, text, pos, wxDefaultSize, 0,
                                   "staticText");
    label->SetBackgroundColour(*wxWHITE);
}

// The recent projects' labels: the file name, and where names repeat, the shortest end of
// the folder that tells the entries apart, or the whole folder where nothing less does.
wxArrayString RecentEntryLabels(const wxArrayString& paths)
{
    // For /home/a/tour/main.qm and /home/b/tour/main.qm, depth 1 gives "tour" twice, depth 2 gives
    // "a/tour" and "b/tour", so the search stops there and each label ends in its own pair. A name
    // that occurs once is shown alone.
    std::vector<wxFileName> files(paths.begin(), paths.end());
    auto folderEnd = [](const wxFileName& file, size_t depth) {
        const wxArrayString& dirs = file.GetDirs();
        if (depth >= dirs.size())
            return file.GetPath();
        wxString part = dirs[dirs.size() - depth];
        for (size_t i = dirs.size() - depth + 1; i < dirs.size(); ++i)
            part << "/" << dirs[i];
        return part;
    };
    wxArrayString labels;
    for (const wxFileName& file : files)
    {
        // Depth 0 compares file names only and must not reach folderEnd, which would index past
        // the last folder. Entries are told apart by address, so the same path listed twice still
        // counts as a repeat.
        auto sameEnd = [&](size_t depth) {
            return std::any_of(files.begin(), files.end(), [&](const wxFileName& other) {
                return &other != &file && other.GetFullName() == file.GetFullName() &&
                       (depth == 0 || folderEnd(other, depth) == folderEnd(file, depth));
            });
        };
        if (!sameEnd(0))
        {
            labels.Add(file.GetFullName());
            continue;
        }
        size_t depth = 1;
        // The folder count ends the search for two identical paths, which match at every depth.
        while (depth < file.GetDirCount() && sameEnd(depth))
            ++depth;
        labels.Add(file.GetFullName() + wxT(" \u2014 ") + folderEnd(file, depth));
    }
    return labels;
}

// A label wider than its entry loses its end rather than the picture beside it; the tool
// tip keeps the whole path.
void FitLabel(wxCustomButton* entry)
{
    const wxString label = entry->GetLabel();
    // The best width less the text width is what the picture and margins take. With text 210, best
    // width 240 and an entry of 200, they take 30, the room is 170, and the label is shortened.
    const int text = entry->GetTextExtent(label).x;
    const int room = entry->GetSize().x - (entry->GetBestSize().x - text);
    if (text <= room)
        return;
    wxClientDC dc(entry);
    dc.SetFont(entry->GetFont());
    entry->SetLabel(wxControl::Ellipsize(label, dc, wxELLIPSIZE_END, room, wxELLIPSIZE_FLAGS_NONE));
}

void OpenInBrowser(const wxString& path)
{
    wxLogMessage("%s", path);
    if (!path.empty() && wxFileExists(path))
    {
        wxLogMessage("Launch brower ...");
        wxLaunchDefaultBrowser(wxFileName(path).GetFullPath());
    }
}
} // namespace

// Creation by class name uses the default constructor, which makes no window; Create has to
// follow.
wxIMPLEMENT_DYNAMIC_CLASS(CStartPageDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CStartPageDlg, wxDialog)
    wx__DECLARE_EVT1(wxEVT_CUSBUT, wxID_CANCEL, wxCommandEventHandler(CStartPageDlg::OnCancel))
    wx__DECLARE_EVT1(wxEVT_CUSBUT, wxID_NEW, wxCommandEventHandler(CStartPageDlg::OnNewProject))
    wx__DECLARE_EVT1(wxEVT_CUSBUT, wxID_OPEN, wxCommandEventHandler(CStartPageDlg::OnOpenProject))
    wx__DECLARE_EVT1(wxEVT_CUSBUT, wxID_HELP, wxCommandEventHandler(CStartPageDlg::OnHelp))
    wx__DECLARE_EVT1(wxEVT_CUSBUT, kFeatureId, wxCommandEventHandler(CStartPageDlg::OnFeature))
    wx__DECLARE_EVT2(wxEVT_CUSBUT_RANGE, wxID_FILE1, wxID_FILE9,
                     wxCommandEventHandler(CStartPageDlg::OnRecent))
    wx__DECLARE_EVT2(wxEVT_CUSBUT_RANGE, kSampleFirst, kSampleLast,
                     wxCommandEventHandler(CStartPageDlg::OnSample))
    EVT_PAINT(CStartPageDlg::OnPaint)
wxEND_EVENT_TABLE()

CStartPageDlg::CStartPageDlg() : m_bmpTitle(MakeTitle())
{
}

CStartPageDlg::CStartPageDlg(wxWindow* parent) : m_bmpTitle(MakeTitle())
{
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(566, 415), 0);
}

bool CStartPageDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    CentreOnParent(wxBOTH);
    return true;
}

void CStartPageDlg::CreateControls()
{
    AddLabel(this, _("Open Recent Project"), wxPoint(50, 110));
    AddLabel(this, _("Samples"), wxPoint(306, 227));
    const wxColour blue(48, 96, 160);
    const wxColour green(48, 144, 80);
    AddButton(this, wxID_NEW, _("New Project"), MakePicture(24, 24, blue),
              MakePicture(24, 24, green), wxPoint(306, 100), wxSize(200, 30), kCommandStyle,
              _("New Project"));
    AddButton(this, wxID_HELP, _("Help"), MakePicture(24, 24, blue), MakePicture(24, 24, green),
              wxPoint(306, 140), wxSize(200, 30), kCommandStyle, _("Help"));
    const wxBitmap feature = MakePicture(24, 24, blue);
    AddButton(this, kFeatureId, _("New Features"), feature, feature, wxPoint(306, 180),
              wxSize(200, 30), kCommandStyle, _("New Features"));
    const wxBitmap exit = MakePicture(13, 13, wxColour(160, 48, 48));
    wxCustomButton* exitButton = AddButton(this, wxID_CANCEL, "Exit", exit, exit,
                                           wxPoint(480, 385), wxSize(50, 20), kCommandStyle,
                                           _("Exit"));
    // OnCancel does not skip the event, so one click runs it once although the event table names
    // it too.
    exitButton->Bind(wxEVT_CUSBUT, &CStartPageDlg::OnCancel, this);
    LoadRecentFileList(this);
    LoadSamplesFileList(this);
}

void CStartPageDlg::LoadRecentFileList(wxWindow* parent)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    const int count = manager ? static_cast<int>(manager->GetHistoryFilesCount()) : 0;
    const wxBitmap project = MakePicture(16, 16, wxColour(96, 96, 160));
    // All paths are gathered before any button is made, because a label depends on the names of
    // the other entries.
    wxArrayString paths;
    for (int i = 0; i < count; ++i)
        paths.Add(manager->GetHistoryFile(i));
    const wxArrayString labels = RecentEntryLabels(paths);
    // The id carries the history index: entry 2 gets wxID_FILE1 + 2, and OnRecent subtracts
    // wxID_FILE1 to get 2 back.
    for (int i = 0; i < count; ++i)
        FitLabel(AddButton(parent, wxID_FILE1 + i, labels[i], project, project,
                           wxPoint(70, 140 + 25 * i), wxSize(200, 20), kEntryStyle, paths[i]));
    // Moves down with the list: three entries end at 140 + 50 + 20 = 210, and the button starts at
    // 130 + 84 = 214.
    AddButton(parent, wxID_OPEN, _("Open Project"), MakePicture(16, 16, wxColour(48, 96, 160)),
              MakePicture(16, 16, wxColour(48, 144, 80)), wxPoint(50, 130 + 28 * count),
              wxSize(200, 30), kCommandStyle, _("Open Project"));
}

void CStartPageDlg::LoadSamplesFileList(wxWindow* parent)
{
    const wxString folder = Singleton<Config>::Get()->m_strUserPath[USER_PATH_SAMPLES];
    // Only the last folder of the path is created; where its parent is missing too, this fails and
    // the page shows no samples.
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0777, 0))
        return;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    const wxBitmap project = MakePicture(16, 16, wxColour(96, 96, 160));
    int taken = 0;
    wxString name;
    for (bool more = dir.GetFirst(&name, "*", wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        const wxString path = folder + "/" + name;
        if (!wxFileExists(path) || !name.Lower().EndsWith(".qm"))
            continue;
        AddButton(parent, kSampleFirst + taken, name, project, project,
                  wxPoint(306, 250 + 20 * taken), wxSize(200, 20), kEntryStyle, path);
        ++taken;
    }
}

void CStartPageDlg::Choose(int action, const wxString& path)
{
    m_nAction = action;
    m_strActionPath = path;
    // Set apart from EndModal, which may be called only while the dialog runs modally; a page
    // shown otherwise still gets its result.
    SetReturnCode(wxID_OK);
    if (IsModal())
        EndModal(wxID_OK);
}

void CStartPageDlg::OnRecent(wxCommandEvent& event)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    // The page keeps no paths of its own, so the history must hold its order while the page is up.
    // The index is checked again before use.
    const size_t index = static_cast<size_t>(event.GetId() - wxID_FILE1);
    if (manager && index < manager->GetHistoryFilesCount())
        Choose(event.GetId(), manager->GetHistoryFile(index));
}

void CStartPageDlg::OnSample(wxCommandEvent& event)
{
    // The tool tip is data here: LoadSamplesFileList stored the full path in it, so a friendlier
    // tip would break opening.
    if (auto* entry = wxDynamicCast(FindWindow(event.GetId()), wxWindow))
        Choose(event.GetId(), entry->GetToolTipText());
}

void CStartPageDlg::OnOpenProject(wxCommandEvent&)
{
    Choose(wxID_OPEN, wxString());
}

void CStartPageDlg::OnNewProject(wxCommandEvent&)
{
    Choose(wxID_NEW, wxString());
}

void CStartPageDlg::OnHelp(wxCommandEvent&)
{
    wxLogMessage("CStartPageDlg::OnHelp");
    OpenInBrowser(Config::GetAppDir() + "help/quillmere.htm");
}

void CStartPageDlg::OnFeature(wxCommandEvent&)
{
    OpenInBrowser(Config::GetAppDir() + "whatisnew.txt");
}

void CStartPageDlg::RunAction()
{
    auto* manager = static_cast<QuillmereDocManager*>(wxDocManager::GetDocumentManager());
    // Counts as failed until a document exists, so a missing manager or a page left without a
    // choice also asks for the page again.
    bool failed = true;
    if (manager && m_nAction == wxID_NEW)
        failed = manager->CreateDocument(wxString(), wxDOC_NEW) == nullptr;
    else if (manager && m_nAction != wxID_NONE)
    {
        // For "open" the empty path makes the document manager ask the user for a file, and
        // cancelling that gives null as well. A recent or sample path is known already, so it
        // opens without the question.
        failed = (m_nAction == wxID_OPEN ? manager->CreateDocument(wxString(), 0)
                                         : manager->CreateDocument(m_strActionPath,
                                                                   wxDOC_SILENT)) == nullptr;
        if (failed)
            manager->OnOpenFileFailure();
    }
    if (AppCore* core = AppCore::Get())
        core->m_bStartPageRetry = failed;
}

void CStartPageDlg::OnCancel(wxCommandEvent&)
{
    SetReturnCode(wxID_CANCEL);
    if (IsModal())
        EndModal(wxID_CANCEL);
    // The run ends through the normal shutdown, so the process ends with success.
    if (AppCore* core = AppCore::Get())
    {
        core->CleanForExit();
        // QuillmereApp::OnRun reads this flag and returns 0 before an event loop starts.
        core->m_bQuitAtStart = true;
    }
}

void CStartPageDlg::OnPaint(wxPaintEvent&)
{
    // A paint handler must create this object even when there is nothing to draw.
    wxPaintDC dc(this);
    if (m_bmpTitle.IsOk())
        dc.DrawBitmap(m_bmpTitle, 0, 0, true);
}
