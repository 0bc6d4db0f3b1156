/*
 * Stores and publishes a viewer motion, with the element and call names supplied by the derived
 * class. Speed travels through Fields(), while the viewer is read and written separately because
 * choosing it also changes the display texts. Read therefore goes through SetTargetViewer, and
 * Export derives the map viewer's call from the scene viewer's.
 */
#include "actions/CControlBehavior.h"

#include "model/XmlNode.h"

#include <wx/intl.h>
#include <wx/xml/xml.h>

namespace
{
struct MotionTexts
{
    const char* m_pszName;
    const char* m_pszScene;
    const char* m_pszMap;
};

// wxTRANSLATE only marks these texts for the catalogue; they are looked up at use, because the
// table is set up before a language is chosen.
const MotionTexts kMotions[] = {
    {wxTRANSLATE("Left"), wxTRANSLATE("Scene turns left automatically"),
     wxTRANSLATE("Map turns left automatically")},
    {wxTRANSLATE("Right"), wxTRANSLATE("Scene turns right automatically"),
     wxTRANSLATE("Map turns right automatically")},
    {wxTRANSLATE("Up"), wxTRANSLATE("Scene turns up automatically"),
     wxTRANSLATE("Map turns up automatically")},
    {wxTRANSLATE("Down"), wxTRANSLATE("Scene turns down automatically"),
     wxTRANSLATE("Map turns down automatically")},
    {wxTRANSLATE("Zoom in"), wxTRANSLATE("Scene zooms in"), wxTRANSLATE("Map zooms in")},
    {wxTRANSLATE("Zoom out"), wxTRANSLATE("Scene zooms out"), wxTRANSLATE("Map zooms out")},
};
} // namespace

CControlBehavior::CControlBehavior(const wxString& element, const wxString& call)
    : m_strElement(element), m_strCall(call)
{
}

std::vector<CBehavior::Field> CControlBehavior::Fields()
{
    return {{"Index", Index}, {"Speed", Speed}};
}

bool CControlBehavior::Read(const wxXmlNode* element)
{
    // The base call also rejects a null element, which the loop below relies on.
    if (!CBehavior::Read(element))
        return false;
    // Without a "DestViewer" child the viewer and its texts stay as they were.
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "DestViewer")
            SetTargetViewer(child->GetNodeContent() == "SceneViewer" ? TARGET_SCENE_VIEWER
                                                                     : TARGET_MAP_VIEWER);
    }
    return true;
}

bool CControlBehavior::Write(wxXmlNode* parent)
{
    wxXmlNode* element = WriteElement(parent, m_strElement);
    if (!element)
        return false;
    element->AddChild(wxCreateNode("DestViewer", DestViewer == TARGET_SCENE_VIEWER
                                                     ? wxString("SceneViewer")
                                                     : wxString("MapViewer")));
    return true;
}

bool CControlBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                              const wxString&, const wxString&, const wxSize&, SceneType)
{
    // With "left" and Speed 10 the scene viewer gets "left(10)" and the map viewer "mLeft(10)".
    const wxString call = DestViewer == TARGET_SCENE_VIEWER
                              ? m_strCall
                              : "m" + m_strCall.Left(1).Upper() + m_strCall.Mid(1);
    return AddCall(parent, wxString::Format("%s(%d)", call, Speed));
}

void CControlBehavior::SetTargetViewer(TargetViewer target)
{
    DestViewer = target;
    // Any other value is kept but leaves the texts alone; Write and Export then treat it as the
    // map viewer.
    if (target != TARGET_SCENE_VIEWER && target != TARGET_MAP_VIEWER)
        return;
    const bool scene = target == TARGET_SCENE_VIEWER;
    Category = scene ? _("Scene & Movie") : _("Map");
    for (const MotionTexts& motion : kMotions)
    {
        // ActionName holds a translated text, so the motion is found by translating each table
        // name. Without a match the description stays unchanged.
        if (ActionName == wxGetTranslation(motion.m_pszName))
        {
            Description = wxGetTranslation(scene ? motion.m_pszScene : motion.m_pszMap);
            return;
        }
    }
}
