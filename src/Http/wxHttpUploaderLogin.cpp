// The saved login: account, auto sign-in and nickname in a small XML file in the user's
// own folder; the password in the desktop's secret store.
#include "Http/wxHttpUploader.h"

#include "Http/CredentialStore.h"
#include "app/AppPaths.h"
#include "model/XmlDocumentReader.h"
#include "prefs/AtomicFileOutputStream.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <memory>

wxString wxHttpUploader::GetUserInfoPath()
{
    // Never the working or the project folder: a project could bring a file of its own.
    return GetUserFolder() + "/facebook.xml";
}

namespace
{
bool LoadUserInfo(const wxString& path, wxXmlDocument& doc)
{
    return wxFileExists(path) && XmlDocumentReader::Load(path, doc) && doc.GetRoot() &&
           doc.GetRoot()->GetName() == "USER_INFO";
}
} // namespace

void wxHttpUploader::ReadUserInfo()
{
    wxXmlDocument doc;
    if (!LoadUserInfo(GetUserInfoPath(), doc))
        return;
    const wxXmlNode* root = doc.GetRoot();
    wxString value;
    if (root->GetAttribute("USER_NAME", &value))
        m_strAccount = value;
    bool moved = false;
    if (root->GetAttribute("PASSWORD", &value) && !value.empty())
    {
        // A file from before the secret store: the password moves there and leaves the file.
        m_strPassword = value;
        moved = true;
    }
    else if (!m_strAccount.empty())
    {
        CredentialStore::Lookup(g_strFacebookUploadHost, m_strAccount, m_strPassword);
    }
    if (root->GetAttribute("NICK_NAME", &value))
        m_strNickname = value;
    m_bAutoSignIn = root->GetAttribute("IS_SAVE", &value) && value == "TRUE";
    if (moved)
        WriteUserInfo();
}

void wxHttpUploader::WriteUserInfo()
{
    const wxString path = GetUserInfoPath();
    wxString kept;
    if (!m_strPassword.empty() && !m_strAccount.empty() &&
        !CredentialStore::Store(g_strFacebookUploadHost, m_strAccount, m_strPassword))
    {
        // A password from before the secret store stays in the file until the store takes
        // it; a new one is never written there.
        wxXmlDocument saved;
        if (LoadUserInfo(path, saved) &&
            saved.GetRoot()->GetAttribute("PASSWORD") == m_strPassword)
            kept = m_strPassword;
    }
    auto root = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "USER_INFO");
    root->AddAttribute("USER_NAME", m_strAccount);
    root->AddAttribute("PASSWORD", kept);
    root->AddAttribute("IS_SAVE", m_bAutoSignIn ? "TRUE" : "FALSE");
    root->AddAttribute("NICK_NAME", m_strNickname);
    wxXmlDocument doc;
    doc.SetRoot(root.release());
    // Private: a password from before the secret store may still be in it.
    AtomicFileOutputStream out(path, AtomicFileOutputStream::Access::OwnerOnly);
    if (!out.IsOk() || !doc.Save(out, 2) || !out.Commit())
        wxLogError("Could not save the hosting login to '%s'.", path);
}
