/*
 * Builds one script statement from a function name and ready-made argument texts, runs it and
 * hands back the page's answer as text. Statement joins the arguments exactly as they come, so a
 * text that has not been through Text would enter the page as script. Call keeps m_bBusy set while
 * the runner works, which is how a call made from an event handled in that time is recognised.
 */
#include "PanoGLView/MapPageBridge.h"

#include "PanoGLView/MapScriptRunner.h"
#include "model/NumberText.h"

#include <wx/log.h>

MapPageBridge::MapPageBridge(std::unique_ptr<MapScriptRunner> runner)
    : m_pRunner(std::move(runner)), m_bBusy(false)
{
}

MapPageBridge::~MapPageBridge() = default;

void MapPageBridge::SetRunner(std::unique_ptr<MapScriptRunner> runner)
{
    m_pRunner = std::move(runner);
}

wxString MapPageBridge::Call(const wxString& function, std::initializer_list<wxString> args)
{
    // Built before the checks so that a refused or failed call can be logged in full. The caller
    // sees only an empty text in either case.
    const wxString statement = Statement(function, args);
    if (!m_pRunner)
        return wxString();
    if (m_bBusy)
    {
        wxLogDebug("map page busy, not run: %s", statement);
        return wxString();
    }
    m_bBusy = true;
    wxString answer;
    const bool ran = m_pRunner->Run(statement, answer);
    m_bBusy = false;
    if (!ran)
    {
        wxLogWarning("map page call failed: %s", statement);
        return wxString();
    }
    // The web view hands these script values over as text.
    if (answer == "undefined" || answer == "null")
        return wxString();
    return answer;
}

// Works on one character at a time, so a backslash added here is never escaped again: it's becomes
// it\'s.
wxString MapPageBridge::Escape(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text)
    {
        const unsigned int code = c.GetValue();
        switch (code)
        {
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Other control characters, and the two separators that end a script line.
            if (code < 0x20 || code == 0x7f || code == 0x2028 || code == 0x2029)
                out += wxString::Format("\\u%04x", code);
            else
                out += c;
        }
    }
    return out;
}

wxString MapPageBridge::Text(const wxString& text)
{
    return "'" + Escape(text) + "'";
}

wxString MapPageBridge::Int(long value)
{
    return FormatCInt(value);
}

wxString MapPageBridge::Real(double value)
{
    return FormatCDouble(value);
}

wxString MapPageBridge::Bool(bool value)
{
    return value ? "true" : "false";
}

// The texts 1 and 'a' for a function f give f(1,'a'); and no arguments give f();
wxString MapPageBridge::Statement(const wxString& function, std::initializer_list<wxString> args)
{
    wxString statement = function + "(";
    bool first = true;
    for (const wxString& arg : args)
    {
        if (!first)
            statement += ",";
        statement += arg;
        first = false;
    }
    return statement + ");";
}
