/*
 * Puts a test inside online-map editing. SetUp gives the main window a map viewer with a known
 * centre and selects it, EnterMap switches the canvas to the map, and the Add helpers append
 * widgets straight to the map layer, without the command processor. Widgets may be added before
 * EnterMap, as the page tests do with stored polygons.
 */
#pragma once

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/MapPageFake.h"
#include "editor/CanvasFixture.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CRadarCtrl.h"

#include <wx/cmdproc.h>

// Online-map editing entered from the main window over an online map viewer.
class MapFixture : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // A project opened by an earlier test leaves its default marker pictures in the
        // preferences; markers made here start from none.
        for (wxString& path : Singleton<Config>::Get()->m_strUserPath)
            path.clear();
        m_pViewer = new CGoogleMapViewerCtrl;
        m_pViewer->SetWidgetRect(wxRect(100, 50, 400, 300));
        // The page tests expect this position and level back as "116.397128,39.916527,12" and
        // centre their tile server on it, so change them together.
        m_pViewer->m_dLng = 116.397128;
        m_pViewer->m_dLat = 39.916527;
        m_pViewer->m_nLevel = 12;
        m_pViewer->m_bShowToolBar = true;
        m_pViewer->m_nInitMapType = 3;
        CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
        main.m_arrWidgets.push_back(m_pViewer);
        // Assignment, not an append: the viewer becomes the whole selection.
        main.m_arrSelected = {m_pViewer};
    }

    CGraphDrawModel& MapLayer() { return *m_pDoc->m_pGoogleMapModel->m_pGraphDrawModel; }
    wxCommandProcessor& History() { return *m_pDoc->GetCommandProcessor(); }

    // Enters online-map editing; with a script the map talks to it, not to the web view.
    CGoogleMapCtrl* EnterMap(const std::shared_ptr<MapPageScript>& script)
    {
        if (m_pCanvas->EnterGoogleMapEditStatus() != 1)
            return nullptr;
        CGoogleMapCtrl* map = m_pCanvas->GetGoogleMapCtrl();
        // The fake goes in only after entering, so the script does not hold statements run during
        // the entry itself. A null script leaves the map's own runner in place.
        if (map && script)
            map->SetScriptRunner(std::make_unique<MapPageFake>(script));
        return map;
    }

    CHotspotCtrl* AddHotspot(double lng, double lat)
    {
        auto* hotspot = new CHotspotCtrl;
        hotspot->m_bOnlineMap = true;
        hotspot->m_dLng = lng;
        hotspot->m_dLat = lat;
        MapLayer().m_arrWidgets.push_back(hotspot);
        return hotspot;
    }
    CRadarCtrl* AddRadar(double lng, double lat)
    {
        auto* radar = new CRadarCtrl;
        radar->m_bOnlineMap = true;
        radar->m_dLng = lng;
        radar->m_dLat = lat;
        MapLayer().m_arrWidgets.push_back(radar);
        return radar;
    }
    CHotspotPolyCtrl* AddPolygon(int id, const wxString& description)
    {
        auto* polygon = new CHotspotPolyCtrl;
        polygon->m_bOnOnlineMap = true;
        polygon->m_nMapId = id;
        // Stored unparsed, so tests can pass text that is no polygon at all.
        polygon->m_strObjectPoly = description;
        MapLayer().m_arrWidgets.push_back(polygon);
        return polygon;
    }

    CGoogleMapViewerCtrl* m_pViewer = nullptr;
};
