// The web module: the program's only code that links the toolkit's web view, loaded
// when the first web pane is made (see src/PanoGLView/WebPane.h).
#include "PanoGLView/WebPane.h"

#include <wx/webview.h>

namespace
{
// Passes WebPane's calls straight on to the toolkit's view, so that callers need just the WebPane
// interface and no link to the web library.
class WebViewPane : public WebPane
{
public:
    explicit WebViewPane(wxWebView* view) : m_pView(view) {}

    wxWindow* GetWindow() const override { return m_pView; }
    bool AddScriptMessageHandler(const wxString& name) override
    {
        return m_pView->AddScriptMessageHandler(name);
    }
    void LoadURL(const wxString& url) override { m_pView->LoadURL(url); }
    bool RunScript(const wxString& script, wxString* result) const override
    {
        return m_pView->RunScript(script, result);
    }

private:
    // Not owned: the parent window destroys it with its other children, and the pane must not be
    // used after that.
    wxWebView* m_pView;
};
} // namespace

extern "C" __attribute__((visibility("default"))) WebPane* QmMakeWebPane(
    wxWindow* parent, WebPane::Handlers handlers)
{
    wxWebView* view = wxWebView::New(parent, wxID_ANY);
    if (!view)
        return nullptr;
    // Empty handlers are not bound, since calling one would throw. Each lambda holds its own copy,
    // because `handlers` is gone once this function returns while events keep coming.
    if (handlers.loaded)
        view->Bind(wxEVT_WEBVIEW_LOADED,
                   [loaded = handlers.loaded](wxWebViewEvent& event) { loaded(event.GetURL()); });
    if (handlers.failed)
        view->Bind(wxEVT_WEBVIEW_ERROR, [failed = handlers.failed](wxWebViewEvent& event) {
            // For an error event the string is the description of what went wrong.
            failed(event.GetURL(), event.GetString());
        });
    if (handlers.message)
        view->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED,
                   [message = handlers.message](wxWebViewEvent& event) {
                       message(event.GetString());
                   });
    // Nothing here keeps the pane, so deleting it is left to the caller.
    return new WebViewPane(view);
}
