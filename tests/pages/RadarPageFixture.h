#pragma once

#include "pages/WidgetPageFixture.h"

#include <memory>

class CBaseView;
class CRadarCtrl;
class CRadarProPage;
class MapPageScript;
class wxRadioButton;

// The radar project in the main frame: scenes "Pier" (bound to "Radar0"), "Lighthouse",
// "Deck" (cubic) and "Plan" (a still image); map "Floor1" with "Radar0" (pictures,
// bound) and "Radar1" (a colour marker, unbound), map "Floor2" with "Radar2" (bound to a
// scene that is gone), and "WebRadar" on the online map. The property panel's radar page
// is at hand.
class RadarPageFixture : public WidgetPageFixture
{
protected:
    // Where the page copies the files it is given.
    static const wxString kMainDir;

    void SetUp() override;
    wxString ProjectName() const override { return "Radars"; }

    void EditMap(size_t index);
    // Online-map editing over a new online map viewer; the map page is `m_pScript`.
    void EditOnlineMap();
    // The radar of that name on the edited layer, selected alone and shown by the page;
    // the project then counts as unmodified.
    CRadarCtrl* Show(const wxString& name);
    wxCommandProcessor& Undo() const;
    size_t Steps() const;
    static void Click(wxRadioButton* radio);
    // Types a path into a state picture's picker, as choosing a file does.
    void Pick(int state, const wxString& path);
    wxString WritePicture(const wxString& name);
    wxTextCtrl* Field(int field) const;

    CBaseView* m_pCanvas = nullptr;
    CRadarProPage* m_pRadarPage = nullptr;
    std::shared_ptr<MapPageScript> m_pScript;
};
