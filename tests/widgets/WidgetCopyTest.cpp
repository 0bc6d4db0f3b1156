/*
 * Creates a widget of each listed class by name, places it at three zooms and compares it with its
 * Clone(). One widget serves all three zooms, so each round sets the zoom and the rectangle again
 * before cloning.
 */
#include "model/CWidget.h"

#include <gtest/gtest.h>

#include <memory>

// A copy of any widget kind keeps its kind, name and placement, also at a canvas zoom
// other than 1: the unzoomed rectangle is what the project file stores.
TEST(WidgetCopy, EveryKindKeepsKindNameAndBothRectanglesAtAnyZoom)
{
    const char* const kinds[] = {
        "CSceneViewerCtrl", "CMapViewerCtrl",    "CGoogleMapViewerCtrl", "CStaticImageCtrl",
        "CButtonCtrl",      "CTextAreaCtrl",     "CHotspotCtrl",         "CRadarCtrl",
        "CMediaVideoCtrl",  "CMediaFlashCtrl",   "CThumbnailCtrl",       "CComboBoxCtrl",
        "CListBoxCtrl",     "CFlashThumbonailCtrl", "CSpeedControllerCtrl", "CSoundCtrl",
        "CCompassCtrl",     "CEffectCtrl",       "CTextCtrl",            "CHotspotPolyCtrl",
        "C3DModelingCtrl",  "CPopupWindowCtrl",  "CProgressBarCtrl"};
    for (const char* kind : kinds)
    {
        SCOPED_TRACE(kind);
        // An unregistered name gives null, and so does the cast for a class not derived from
        // CWidget, so one assertion covers both. It ends the whole test, leaving later kinds
        // unchecked.
        std::unique_ptr<wxObject> object(wxCreateDynamicObject(kind));
        auto* widget = dynamic_cast<CWidget*>(object.get());
        ASSERT_NE(widget, nullptr);
        for (float zoom : {1.0f, 2.0f, 0.5f})
        {
            SCOPED_TRACE(zoom);
            widget->SetZoomFactor(zoom);
            // All four numbers are even, so zoom 0.5 needs no rounding.
            widget->SetNormalWidgetRect(wxRect(40, 20, 60, 30));
            const std::unique_ptr<CWidget> copy = widget->Clone();
            EXPECT_EQ(copy->GetType(), widget->GetType());
            EXPECT_EQ(copy->GetWidgetName(), widget->GetWidgetName());
            EXPECT_EQ(copy->GetZoomFactor(), zoom);
            EXPECT_EQ(copy->GetNormalWidgetRect(), widget->GetNormalWidgetRect());
            EXPECT_EQ(copy->GetWidgetRect(), widget->GetWidgetRect());
        }
    }
}
