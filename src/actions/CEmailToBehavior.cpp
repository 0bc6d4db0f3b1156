/*
 * Stores an e-mail action and publishes it as a small block of XML used as the call's text.
 * Fields() drives the stored form, while Export builds the block from the address, subject and
 * body, each protected against markup characters.
 */
#include "actions/CEmailToBehavior.h"

#include <wx/intl.h>

namespace
{
wxString XmlText(wxString text)
{
    // The ampersand goes first; otherwise the "&lt;" made from "<" would turn into "&amp;lt;".
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    return text;
}

// A "]]>" in the text would end the section early, so it is split across two.
wxString CData(wxString text)
{
    // For example, "a]]>b" ends up as "<![CDATA[a]]]]><![CDATA[>b]]>", which reads back as the
    // same text.
    text.Replace("]]>", "]]]]><![CDATA[>");
    return "<![CDATA[" + text + "]]>";
}
} // namespace

CEmailToBehavior::CEmailToBehavior()
    : Subject(_("Hello")), Body(_("Hello,visit this url:%TOUR_URL%"))
{
    Category = _("Misc");
    ActionName = _("Email to");
    Description = _("Email the virutal tour URL");
}

std::unique_ptr<CBehavior> CEmailToBehavior::Clone() const
{
    return std::make_unique<CEmailToBehavior>(*this);
}

std::vector<CBehavior::Field> CEmailToBehavior::Fields()
{
    return {{"Index", Index},          {"Address", Address}, {"Subject", Subject},
            {"Body", Body},            {"IsDefault", IsDefault}, {"IsBody", IsBody}};
}

bool CEmailToBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "EmailAction") != nullptr;
}

bool CEmailToBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                              const wxString&, const wxString&, const wxSize&, SceneType)
{
    // The line breaks are replaced in a copy, so the stored Body keeps them.
    wxString body = Body;
    body.Replace("\r", "%0d");
    body.Replace("\n", "%0a");
    return AddCall(parent, "<mailTo><address>" + XmlText(Address) + "</address><subject>" +
                               CData(Subject) + "</subject><body>" + CData(body) +
                               "</body></mailTo>");
}
