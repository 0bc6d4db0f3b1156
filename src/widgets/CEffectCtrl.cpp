/*
 * Publishes a lens flare as three values on an element that already exists, not as a node of its
 * own. Export climbs from the parent to its parent, works out a position that depends on whether
 * the owner is a scene or a window, copies the movie and appends the file and both coordinates.
 */
#include "widgets/CEffectCtrl.h"

#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/MediaExport.h"
#include "widgets/WidgetExport.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_DYNAMIC_CLASS(CEffectCtrl, CFlashCommonCtrl);

CEffectCtrl::CEffectCtrl()
{
    SetCommonCtrlType(WIDGET_LENS_FLARE);
}

std::unique_ptr<CWidget> CEffectCtrl::Clone() const
{
    return std::make_unique<CEffectCtrl>(*this);
}

bool CEffectCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                         wxString ownerFolder, const wxString&, const wxString& ownerTag,
                         const wxSize& ownerSize, SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // The flare adds its values to the element of the scene that holds its container.
    wxXmlNode* owner = parent ? parent->GetParent() : nullptr;
    // With no element to carry the values, nothing is copied or written, and the export still
    // counts as successful.
    if (!owner)
        return true;
    double pan = 0, tilt = 0;
    wxString target = ownerFolder;
    const ProjectContext* project = ProjectContext::Current();
    if (ownerTag.Contains("Scene"))
    {
        target = TourFolderOf(ownerFolder) + "/";
        // On a scene the rectangle is turned into pan and tilt. If that fails, its raw x and y are
        // written instead.
        if (!PlainScenePanTilt(m_rectNormal, ownerSize, sceneType, pan, tilt))
        {
            pan = m_rectNormal.x;
            tilt = m_rectNormal.y;
        }
    }
    else
    {
        wxRect placed = m_rectNormal;
        // On a window the position is anchored within the main window's size; without a main
        // window the rectangle is used as it stands.
        if (project && project->HasMainWindow())
            placed = wxAnchor(PlayerLocation(m_nAnchor), project->GetMainWindowSize(), placed);
        pan = placed.x;
        tilt = placed.y;
    }
    const wxString file = wxFileName(GetFlashFile()).GetFullName();
    // Only the copy depends on a project; the values below are written either way.
    if (project)
    {
        CopyToResources(target, GetFlashFile(), file);
    }
    owner->AddChild(wxCreateNode("FlareEffect", "resources/" + file));
    owner->AddChild(wxCreateNode("FlareEffect_p", pan));
    owner->AddChild(wxCreateNode("FlareEffect_t", tilt));
    return true;
}
