// The online-map page's answers: each line of the input answers one call, in turn.
#include "FuzzToolkit.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/MapScriptRunner.h"
#include "model/Types.h"

#include <wx/arrstr.h>
#include <wx/frame.h>

#include <memory>

namespace
{
// Stands in for the page's script engine: the script text is ignored and each call reports
// success, so the map control has to parse whatever the input holds.
class AnsweringPage : public MapScriptRunner
{
public:
    explicit AnsweringPage(wxArrayString answers) : m_answers(std::move(answers)) {}
    bool Run(const wxString&, wxString& answer) override
    {
        answer = m_answers.empty() ? wxString() : m_answers[m_nNext++ % m_answers.size()];
        return true;
    }

private:
    wxArrayString m_answers;
    size_t m_nNext = 0;
};

// One control serves the whole run, so what one input leaves in it is still there for the next.
CGoogleMapCtrl* g_pMap = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "map");
    g_pMap = new CGoogleMapCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300), 0);
    g_pMap->SetScriptRunner(std::make_unique<AnsweringPage>(wxArrayString()));
    g_pMap->OnPageLoaded();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    g_pMap->SetScriptRunner(
        std::make_unique<AnsweringPage>(wxSplit(text, '\n', '\0')));
    double lng = 0;
    double lat = 0;
    long level = 0;
    g_pMap->GetCenterAndLayer(lng, lat, level);
    wxArrayOfIDLngLat records;
    g_pMap->GetAllSelectIDLngLat(records, "point");
    g_pMap->GetAllSelectIDLngLat(records, "radar");
    g_pMap->SetCursor(WIDGET_POLYGON_HOTSPOT);
    int id = -1;
    std::vector<LatLPoint> points;
    g_pMap->UpdateGetPolyPoint(id, points);
    CGoogleMapCtrl::wxSplitStringVec(text, id, points);
    g_pMap->MakeVisibleInCenter(1, "point");
    g_pMap->LoadMap();
    return 0;
}
