/*
 * Shows the progress of work that runs on the same thread and takes the user's Cancel. The first
 * constructor builds the window and disables the program's others; the second makes a slice of a
 * parent's range that borrows the parent's controls. Both Update forms with a value lead to
 * ShowPosition, which sets the controls and finishes the run at m_maximum. Input arrives while an
 * update yields, so work must keep calling in; it learns of a Cancel from a false result or a
 * CustomException. The last position and the time of the last yield are shared by all instances.
 */
#include "publish/CPublishProgressDialog.h"

#include "wxWidgetsEx/CustomException.h"

#include <wx/animate.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/anidecod.h>
#include <wx/imaggif.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <chrono>
#include <string>

wxIMPLEMENT_CLASS(CPublishProgressDialog, wxDialog);

wxBEGIN_EVENT_TABLE(CPublishProgressDialog, wxDialog)
    EVT_BUTTON(wxID_CANCEL, CPublishProgressDialog::OnCancel)
    EVT_CLOSE(CPublishProgressDialog::OnClose)
wxEND_EVENT_TABLE()

int CPublishProgressDialog::nOldPos = -1;

namespace
{
const wxSize ANIMATION_SIZE(66, 128);
// The least time between two yields of a run: often enough to draw the dialog and take a
// Cancel, while a yield at every step took as long as the steps of a small project.
const std::chrono::milliseconds kYieldInterval(40);

// Lets the dialog draw and take input, at most once in each interval.
void YieldNowAndThen()
{
    static std::chrono::steady_clock::time_point last;
    const auto now = std::chrono::steady_clock::now();
    if (now - last < kYieldInterval)
        return;
    // Noted before the yield, so an update made by a handler during the yield does not soon start
    // another.
    last = now;
    wxYieldIfNeeded();
}
const int ANIMATION_FRAMES = 9;

// Nine frames of a band sweeping down a column, made once as GIF data.
wxAnimation BuildBusyAnimation()
{
    wxImageArray frames;
    for (int i = 0; i < ANIMATION_FRAMES; ++i)
    {
        wxBitmap bitmap(ANIMATION_SIZE.x, ANIMATION_SIZE.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(70, 130, 200)));
            // Whole pixels: 128 / 9 gives 14, so the last band covers rows 112 to 125 and two rows
            // stay white.
            const int band = ANIMATION_SIZE.y / ANIMATION_FRAMES;
            dc.DrawRectangle(8, i * band, ANIMATION_SIZE.x - 16, band);
        }
        frames.Add(bitmap.ConvertToImage());
    }
    wxMemoryOutputStream out;
    wxGIFHandler handler;
    wxAnimation animation;
    // With 100 milliseconds a frame, a sweep takes 0.9 seconds. On failure the animation returned
    // is not IsOk, and the constructor leaves its control empty.
    if (!handler.SaveAnimation(frames, &out, false, 100))
        return animation;
    wxMemoryInputStream in(out);
    animation.Load(in, wxANIMATION_TYPE_GIF);
    return animation;
}
} // namespace

CPublishProgressDialog::CPublishProgressDialog(const wxString& title, const wxString& message,
                                               int maximum, wxWindow* parent, int style)
{
    // Keeps this short-lived window from being picked as the default parent of dialogs opened
    // meanwhile.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_TRANSIENT);
    Create(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | style, "dialog");

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, _("Status"));
    m_pMessageText = new wxStaticText(box->GetStaticBox(), wxID_ANY, message);
    box->Add(m_pMessageText, 0, wxEXPAND | wxALL, 5);
    column->Add(box, 0, wxEXPAND | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_pPercentText = new wxStaticText(this, wxID_ANY, "1%");
    row->Add(m_pPercentText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_ANY, _("Completed")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 40);

    m_pGauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(250, -1),
                           wxGA_HORIZONTAL);
    column->Add(m_pGauge, 0, wxEXPAND | wxALL, 5);
    m_btnCancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    column->Add(m_btnCancel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(column, 1, wxEXPAND | wxALL, 5);

    auto* animation = new wxAnimationCtrl(this, wxID_ANY, wxNullAnimation, wxDefaultPosition,
                                          ANIMATION_SIZE, wxBORDER_SUNKEN);
    const wxAnimation busy = BuildBusyAnimation();
    if (busy.IsOk())
    {
        animation->SetAnimation(busy);
        animation->Play();
    }
    top->Add(animation, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    SetSizer(top);

    m_state = STATE_RUNNING;
    m_maximum = maximum;
    m_nMin = 0;
    m_nMax = maximum;

    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // The other windows stay disabled until ReenableOtherWindows deletes this.
    m_pDisabler = new wxWindowDisabler(this);
    wxDialog::Show(true);
    Enable(true);
    // Without arguments this is the window's own repaint: it draws the dialog before the work
    // takes the thread.
    Update();
}

// Create is not called, so a slice has no window. The controls remain the parent's, which must
// outlive the slice.
CPublishProgressDialog::CPublishProgressDialog(CPublishProgressDialog* parent, int from, int to)
{
    m_pGauge = parent->m_pGauge;
    m_pPercentText = parent->m_pPercentText;
    m_pMessageText = parent->m_pMessageText;
    m_btnCancel = parent->m_btnCancel;
    const int current = m_pGauge ? m_pGauge->GetValue() : 0;
    // Shows the parent's current position again, without a message, to learn whether the parent
    // was cancelled.
    m_state = parent->Update(current, wxString()) ? STATE_RUNNING : STATE_CANCELLED;
    // For a parent from 0 to 100 the span is 101, so a slice from 20 to 50 percent runs from 20
    // (20.2 cut) to 50 (50.5 cut).
    const double span = parent->m_nMax - parent->m_nMin + 1;
    m_nMin = static_cast<int>(parent->m_nMin + (span / 100.0) * from);
    m_nMax = static_cast<int>(parent->m_nMin + (span / 100.0) * to);
    // One past the slice's end: the percent form of Update stops at m_nMax and so does not finish
    // a slice. On the top dialog both are equal, and 100 percent finishes it.
    m_maximum = m_nMax + 1;
}

CPublishProgressDialog::~CPublishProgressDialog()
{
    ReenableOtherWindows();
}

int CPublishProgressDialog::GetGaugeValue() const
{
    return m_pGauge ? m_pGauge->GetValue() : 0;
}

wxString CPublishProgressDialog::GetPercentText() const
{
    return m_pPercentText ? m_pPercentText->GetLabel() : wxString();
}

wxString CPublishProgressDialog::GetMessageText() const
{
    return m_pMessageText ? m_pMessageText->GetLabel() : wxString();
}

bool CPublishProgressDialog::ShowPosition(int position, const wxString& message)
{
    // The gauge's own range is 100; a slice may run one past it.
    if (m_pGauge)
        m_pGauge->SetValue(std::min(position, m_pGauge->GetRange()));
    // Setting the texts may yield, and OnCancel may run in there; m_state is therefore read only
    // afterwards.
    UpdatePercent(wxString::Format("%d%%", position));
    UpdateMessage(message);
    if (position == m_maximum)
    {
        // A repeated call at the end neither enables nor hides anything again.
        if (m_state == STATE_FINISHED)
            return true;
        m_state = STATE_FINISHED;
        ReenableOtherWindows();
        // A sub-range has no window of its own to hide.
        if (OwnsControls())
            Hide();
    }
    return m_state != STATE_CANCELLED;
}

bool CPublishProgressDialog::Update(int value, const wxString& message)
{
    // Values from 100 up mean the end, whatever the maximum is.
    if (value > 99)
        value = m_maximum;
    return ShowPosition(value, message);
}

bool CPublishProgressDialog::Update(int percent, bool, const wxString& message)
{
    if (percent > 100)
        percent = m_maximum;
    // Maps a percentage onto this range: 50 in a slice from 20 to 50 gives 20 + 15 = 35.
    int position = m_nMin + static_cast<int>(percent * static_cast<double>(m_nMax - m_nMin) / 100.0);
    wxCHECK_MSG(m_pGauge && m_btnCancel, false, "a progress range needs the top dialog's controls");
    // A Cancel sets the state of the top dialog only, which a slice does not see. The shared
    // button, disabled by then, tells all of them, and the exception leaves nested work at once.
    if (!m_btnCancel->IsEnabled())
        throw CustomException(CustomException::ERROR_USER_CANCELLED,
                              "user cancelled at: " + std::to_string(position));
    // Neighbouring percentages of a narrow slice fall on one position. A repeat touches no
    // control, so its message is not shown either.
    if (position == nOldPos)
        return m_state != STATE_CANCELLED;
    position = std::min(position, m_nMax);
    nOldPos = position;
    return ShowPosition(position, message);
}

bool CPublishProgressDialog::Pulse(const wxString& message)
{
    if (m_pGauge)
        m_pGauge->Pulse();
    UpdateMessage(message);
    return DoAfterUpdate();
}

bool CPublishProgressDialog::OwnsControls() const
{
    // The gauge is a child of the window that made it; a slice holds the same pointer but is not
    // its parent.
    return m_pGauge && m_pGauge->GetParent() == this;
}

bool CPublishProgressDialog::Show(bool show)
{
    if (!OwnsControls())
        return false;
    SetFocus();
    // Enabled before this window hides, since a disabled window cannot be activated and another
    // program's could come to the front instead.
    if (!show)
        ReenableOtherWindows();
    return wxDialog::Show(show);
}

void CPublishProgressDialog::EnableAbort(bool enable)
{
    // Slices share this button, so its state reaches them as well.
    if (m_btnCancel)
        m_btnCancel->Enable(enable);
    if (!enable)
        UpdateMessage(_("Cancelling,please wait..."));
}

// Takes back a Cancel. The state and the button both have to change, as the percent form of Update
// looks at the button and the results come from the state.
void CPublishProgressDialog::Resume()
{
    m_state = STATE_RUNNING;
    EnableAbort(true);
}

void CPublishProgressDialog::UpdateMessage(const wxString& text)
{
    // An empty text means keep the old one. An unchanged text costs neither a redraw nor a yield.
    if (!m_pMessageText || text.empty() || text == m_pMessageText->GetLabel())
        return;
    m_pMessageText->SetLabel(text);
    YieldNowAndThen();
}

void CPublishProgressDialog::UpdatePercent(const wxString& text)
{
    if (!m_pPercentText || text.empty() || text == m_pPercentText->GetLabel())
        return;
    m_pPercentText->SetLabel(text);
    YieldNowAndThen();
}

void CPublishProgressDialog::ReenableOtherWindows()
{
    // Deleting the disabler enables the windows again. With the pointer cleared, a further call,
    // such as the destructor's, does nothing.
    delete m_pDisabler;
    m_pDisabler = nullptr;
}

bool CPublishProgressDialog::DoAfterUpdate()
{
    YieldNowAndThen();
    Update();
    return m_state != STATE_CANCELLED;
}

void CPublishProgressDialog::OnCancel(wxCommandEvent& event)
{
    if (m_state == STATE_FINISHED)
    {
        event.Skip();
        return;
    }
    // Only marks the run; the work stops at its next update. The state is set first because
    // EnableAbort changes the message and may yield.
    m_state = STATE_CANCELLED;
    EnableAbort(false);
}

void CPublishProgressDialog::OnClose(wxCloseEvent& event)
{
    if (m_state == STATE_FINISHED)
    {
        event.Skip();
        return;
    }
    m_state = STATE_CANCELLED;
    EnableAbort(false);
    // The window stays, since the work is still using its controls.
    event.Veto();
}
