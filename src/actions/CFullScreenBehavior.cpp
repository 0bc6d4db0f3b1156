/*
 * Stores which viewer goes full screen and publishes the matching call. The base handles "Index",
 * and "Target" is added here because setting it also rewrites the description, which Read leaves
 * to SetTargetViewer.
 */
#include "actions/CFullScreenBehavior.h"

#include "model/XmlNode.h"

#include <wx/intl.h>
#include <wx/xml/xml.h>

namespace
{
// These are the untranslated English labels: Write stores them as they are, and only the
// description shows them translated.
const char* const kSceneViewer = wxTRANSLATE("Scene Viewer");
const char* const kMapViewer = wxTRANSLATE("Map Viewer");
} // namespace

CFullScreenBehavior::CFullScreenBehavior()
{
    Category = _("Window");
    ActionName = _("Enter/Exit Full Screen");
    // The "%s" stays in the text until SetTargetViewer puts a viewer name there.
    Description = _("Show %s in full screen");
}

std::unique_ptr<CBehavior> CFullScreenBehavior::Clone() const
{
    return std::make_unique<CFullScreenBehavior>(*this);
}

void CFullScreenBehavior::SetTargetViewer(TargetViewer target)
{
    Target = target;
    // The text starts from the template each time, since a filled-in description has no "%s" left
    // to replace.
    wxString text = _("Show %s in full screen");
    text.Replace("%s", wxGetTranslation(target == TARGET_SCENE_VIEWER ? kSceneViewer : kMapViewer));
    Description = text;
}

bool CFullScreenBehavior::Read(const wxXmlNode* element)
{
    if (!CBehavior::Read(element))
        return false;
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        // StoredLabel turns the translated scene label into the English one, so a single
        // comparison covers both languages.
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "Target")
            SetTargetViewer(StoredLabel(child->GetNodeContent(), {kSceneViewer}) == kSceneViewer
                                ? TARGET_SCENE_VIEWER
                                : TARGET_MAP_VIEWER);
    }
    return true;
}

bool CFullScreenBehavior::Write(wxXmlNode* parent)
{
    wxXmlNode* element = WriteElement(parent, "FullScreenAction");
    if (!element)
        return false;
    element->AddChild(
        wxCreateNode("Target", wxString(Target == TARGET_SCENE_VIEWER ? kSceneViewer : kMapViewer)));
    return true;
}

bool CFullScreenBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                 const wxString&, const wxString&, const wxSize&, SceneType)
{
    return AddCall(parent, Target == TARGET_SCENE_VIEWER ? "fullScreen(sceneViewer)"
                                                         : "fullScreen(mapViewer)");
}
