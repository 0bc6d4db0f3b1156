/*
 * Gives the popup-window actions their shared fields and the pieces of their player calls. A
 * derived Export uses FindWindow for the geometry, CallStart for the opening arguments and
 * CallElement for the element that receives the finished call.
 */
#include "actions/CPopupWindowBehavior.h"

#include "model/CWidget.h"
#include "model/ProjectContext.h"

#include <wx/intl.h>

namespace
{
// wxTRANSLATE only marks the labels for the catalogue; the strings stay English, which is what the
// comparisons below rely on.
const std::vector<const char*> kModes = {wxTRANSLATE("Mouse Click"), wxTRANSLATE("Mouse Over")};
const std::vector<const char*> kEffects = {wxTRANSLATE("None"), wxTRANSLATE("Fade In & Fade Out"),
                                           wxTRANSLATE("Blinds"), wxTRANSLATE("Expand/Collapse"),
                                           wxTRANSLATE("Fly")};
} // namespace

CPopupWindowBehavior::CPopupWindowBehavior(const char* name, const char* prefix)
    : m_pszPrefix(prefix)
{
    Category = _("Window");
    ActionName = wxGetTranslation(name);
    Description = ActionName;
}

void CPopupWindowBehavior::SetWindowName(const wxString& name)
{
    Name = name;
    Description = wxGetTranslation(m_pszPrefix) + name;
}

std::vector<CBehavior::Field> CPopupWindowBehavior::Fields()
{
    return {{"Index", Index},
            {"Name", Name},
            {"Mode", Mode, &kModes},
            {"Effect", Effect, &kEffects},
            {"Duration", Duration},
            {"FlyFrom", FlyFrom}};
}

int CPopupWindowBehavior::PopupwinActionEffect2Int(const wxString& effect)
{
    // The codes do not follow the order of kEffects: "Fly" is last in that list but has code 1.
    if (effect == "Fade In & Fade Out")
        return 0;
    if (effect == "Blinds")
        return 2;
    if (effect == "Expand/Collapse")
        return 3;
    if (effect == "Fly")
        return 1;
    return -1;
}

int CPopupWindowBehavior::PlayerCell(int cell)
{
    return cell < 0 || cell > 8 ? cell : CWidget::AnchorToPlayer(cell);
}

wxString CPopupWindowBehavior::CallStart(const char* call) const
{
    const int effect = PopupwinActionEffect2Int(Effect);
    // Blinds with a Duration of 1 gives effect 2 and from 0, so the text ends in ",2,1,0,"; the
    // caller appends its own arguments and the closing parenthesis.
    const int from = effect == 1 || effect == 3 ? PlayerCell(FlyFrom) : 0;
    return wxString::Format("%s(%s,%d,%d,%d,", call, CallArg(Name), effect, Duration, from);
}

wxString CPopupWindowBehavior::CallElement() const
{
    return Mode == "Mouse Click" ? "action" : "overAction";
}

bool CPopupWindowBehavior::FindWindow(wxRect& rect, int& anchor, wxSize& mainSize) const
{
    rect = wxRect();
    anchor = 0;
    mainSize = wxSize();
    const ProjectContext* project = ProjectContext::Current();
    if (!project || !project->FindPopupWindow(Name, rect, anchor))
        return false;
    // Converted here once; callers must not pass the result through PlayerCell again.
    anchor = PlayerCell(anchor);
    mainSize = project->GetMainWindowSize();
    return true;
}
