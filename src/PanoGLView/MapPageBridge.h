#pragma once

#include <wx/string.h>

#include <initializer_list>
#include <memory>

class MapScriptRunner;

// Every call into the online-map page goes through here: "name(args);" with quoted texts
// escaped for a script string and numbers free of the locale. A call made while another
// is running (the web view runs timers inside a call) is refused, never nested.
class MapPageBridge
{
public:
    explicit MapPageBridge(std::unique_ptr<MapScriptRunner> runner);
    ~MapPageBridge();

    void SetRunner(std::unique_ptr<MapScriptRunner> runner);
    bool IsBusy() const { return m_bBusy; }

    // The page's answer; "" for no answer, a failed or refused call, "undefined" or "null".
    wxString Call(const wxString& function, std::initializer_list<wxString> args = {});

    // Argument texts.
    static wxString Text(const wxString& text);   // quoted and escaped
    static wxString Int(long value);
    static wxString Real(double value);           // six decimals
    static wxString Bool(bool value);             // true or false, unquoted
    static wxString Escape(const wxString& text);
    static wxString Statement(const wxString& function, std::initializer_list<wxString> args);

private:
    std::unique_ptr<MapScriptRunner> m_pRunner;
    bool m_bBusy;
};
