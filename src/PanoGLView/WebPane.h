#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class wxWindow;

// A web view, made by the web module beside the program. The module, and with it the
// web engine's many libraries, loads when the first pane is made, so none of them
// slows the program's start.
class WebPane
{
public:
    struct Handlers
    {
        std::function<void(const wxString& url)> loaded;
        std::function<void(const wxString& url, const wxString& error)> failed;
        // What the page posted to a message handler added by AddScriptMessageHandler.
        std::function<void(const wxString& message)> message;
    };

    virtual ~WebPane() = default;

    // The web view's window, a child of the parent it was made in, which frees it.
    virtual wxWindow* GetWindow() const = 0;
    virtual bool AddScriptMessageHandler(const wxString& name) = 0;
    virtual void LoadURL(const wxString& url) = 0;
    // False when the script failed in the page.
    virtual bool RunScript(const wxString& script, wxString* result) const = 0;

    // Null when the module or the web engine cannot be had; says why in the log.
    static std::unique_ptr<WebPane> Create(wxWindow* parent, Handlers handlers);
};

// The module's one entry, found by its name.
using WebPaneMaker = WebPane* (*)(wxWindow* parent, WebPane::Handlers handlers);
inline constexpr char kWebPaneMakerName[] = "QmMakeWebPane";
