/*
 * Swaps a widget's properties by assigning to the existing object, so pointers to the widget stay
 * valid. The type id picks a class in Assign, AssignAs confirms it on both sides, and that class's
 * assignment operator does the copying. Do and Undo differ only in the stored clone they pass to
 * Apply, which then notifies observers.
 */
#include "editor/CModifyWidgetProCmd.h"

#include "editor/CommandSupport.h"
#include "model/CWidget.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CComboBoxCtrl.h"
#include "widgets/CFlashCommonCtrl.h"
#include "widgets/CFlashThumbonailCtrl.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CMediaFlashCtrl.h"
#include "widgets/CMediaVideoCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CSceneViewerCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/CTextCtrl.h"
#include "widgets/CThumbnailCtrl.h"

namespace
{
// The casts reach the assignment operator of T itself, which a CWidget reference does not name.
// Both are checked before anything is written, so a mismatch leaves the target as it was.
template <class T>
bool AssignAs(CWidget& target, const CWidget& values)
{
    auto* to = dynamic_cast<T*>(&target);
    const auto* from = dynamic_cast<const T*>(&values);
    if (!to || !from)
        return false;
    *to = *from;
    return true;
}
} // namespace

CModifyWidgetProCmd::CModifyWidgetProCmd(CWidget* widget, CWidget* changed)
    : wxCommand(true, " "), m_pWidget(widget), m_pOld(widget->Clone()), m_pNew(changed->Clone())
{
}

// Defined here because the header only declares CWidget, and unique_ptr needs the complete type to
// delete the clones.
CModifyWidgetProCmd::~CModifyWidgetProCmd() = default;

bool CModifyWidgetProCmd::Assign(CWidget& target, const CWidget& values)
{
    // Only the target's type is looked at; values of a class that does not fit fail the cast and
    // give false.
    switch (target.GetType())
    {
    case WIDGET_BUTTON: return AssignAs<CButtonCtrl>(target, values);
    case WIDGET_THUMBNAIL_BAR: return AssignAs<CThumbnailCtrl>(target, values);
    case WIDGET_COMBO_BOX: return AssignAs<CComboBoxCtrl>(target, values);
    case WIDGET_LIST_BOX: return AssignAs<CListBoxCtrl>(target, values);
    case WIDGET_STATIC_IMAGE: return AssignAs<CStaticImageCtrl>(target, values);
    case WIDGET_TEXT_AREA: return AssignAs<CTextAreaCtrl>(target, values);
    case WIDGET_TEXT: return AssignAs<CTextCtrl>(target, values);
    case WIDGET_HOTSPOT: return AssignAs<CHotspotCtrl>(target, values);
    case WIDGET_POLYGON_HOTSPOT: return AssignAs<CHotspotPolyCtrl>(target, values);
    case WIDGET_SCENE_VIEWER: return AssignAs<CSceneViewerCtrl>(target, values);
    case WIDGET_MAP_VIEWER: return AssignAs<CMapViewerCtrl>(target, values);
    case WIDGET_ONLINE_MAP_VIEWER: return AssignAs<CGoogleMapViewerCtrl>(target, values);
    case WIDGET_RADAR: return AssignAs<CRadarCtrl>(target, values);
    case WIDGET_FLASH_THUMBNAIL: return AssignAs<CFlashThumbonailCtrl>(target, values);
    case WIDGET_VIDEO: return AssignAs<CMediaVideoCtrl>(target, values);
    case WIDGET_FLASH: return AssignAs<CMediaFlashCtrl>(target, values);
    // The module page's scratch copy is a plain CFlashCommonCtrl.
    case WIDGET_SPEED_CONTROLLER:
    case WIDGET_SOUND:
    case WIDGET_COMPASS:
    case WIDGET_LENS_FLARE:
    case WIDGET_3D_MODEL: return AssignAs<CFlashCommonCtrl>(target, values);
    default: return false;
    }
}

bool CModifyWidgetProCmd::Do()
{
    Apply(*m_pNew);
    return true;
}

bool CModifyWidgetProCmd::Undo()
{
    Apply(*m_pOld);
    return true;
}

// Values are copied out of a clone that itself stays unchanged, so undo and redo can alternate any
// number of times.
void CModifyWidgetProCmd::Apply(const CWidget& values)
{
    Assign(*m_pWidget, values);
    CommandSupport::NotifyAll(EVENT_WIDGET_CHANGED);
}
