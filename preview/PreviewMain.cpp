// The preview program: shows one page at the tour's window size.
// Usage: Preview -width W -height H URL
// A page on disk that is not there yet is shown once it is.
#include "CPreviewFrm.h"

#include <wx/app.h>
#include <wx/cmdline.h>

#include <csignal>
#include <unistd.h>

namespace
{
// The editor asks the preview to quit with SIGQUIT; leave quietly, without a core file.
void QuitQuietly(int)
{
    _exit(0);
}
} // namespace

class PreviewApp : public wxApp
{
public:
    bool OnInit() override
    {
        std::signal(SIGQUIT, QuitQuietly);
        if (!wxApp::OnInit())
            return false;
        auto* frame = new CPreviewFrm(nullptr, wxID_ANY, "Quillmere Preview");
        frame->SetClientSize(wxSize(static_cast<int>(m_nWidth), static_cast<int>(m_nHeight)));
        // Shown before the web view is made, which takes some tenths of a second.
        frame->Show();
        frame->Browse(m_strUrl);
        return true;
    }
    void OnInitCmdLine(wxCmdLineParser& parser) override
    {
        parser.AddOption("width", wxEmptyString, "width", wxCMD_LINE_VAL_NUMBER);
        parser.AddOption("height", wxEmptyString, "height", wxCMD_LINE_VAL_NUMBER);
        parser.AddParam("url");
        parser.SetSwitchChars("-");
    }
    bool OnCmdLineParsed(wxCmdLineParser& parser) override
    {
        parser.Found("width", &m_nWidth);
        parser.Found("height", &m_nHeight);
        m_strUrl = parser.GetParam(0);
        return true;
    }

private:
    long m_nWidth = 800;
    long m_nHeight = 600;
    wxString m_strUrl;
};

wxIMPLEMENT_APP(PreviewApp);
