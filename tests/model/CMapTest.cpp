/*
 * Checks how maps, a set of maps and the online map read their XML, write it again, and keep
 * names, selection and flags consistent. Tests feed a literal through ReadInto, look at the fields
 * and compare the WrittenText output, in some cases after reading that output into a second model.
 * NewMap adds heap-made maps to a set and hands back the pointer for later comparison.
 * RecordingMap replaces a real map where only the flag it holds at export time matters.
 */
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/ModelTestSupport.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"

#include <gtest/gtest.h>

namespace
{
// The second child of the first hotspot is one the reader does not know, so reading must step over
// it without losing the widgets that follow. Both hotspot element names and the radar count as
// widgets, which makes three.
const char* const MAP_WITH_WIDGETS =
    "<Map><Index>3</Index><Name>Ground floor</Name><Image>map/ground.png</Image>"
    "<MapTransition>3</MapTransition><MapTransitionTimers>7</MapTransitionTimers>"
    "<Component><CommonWidget>"
    "<Hotspot><Index>0</Index><Name>Kitchen</Name><Unknown a=\"1\">kept</Unknown></Hotspot>"
    "<Radar><Index>1</Index><Name>Radar3</Name><BindScene>Kitchen</BindScene></Radar>"
    "<QMCustomHotspot><Index>2</Index><Name>Stairs</Name></QMCustomHotspot>"
    "</CommonWidget></Component></Map>";

// Works for any model that has Read(node). ASSERT_TRUE leaves only this helper, so after a failed
// parse the calling test carries on with an unread model.
template <class T>
void ReadInto(T& model, const wxString& xml)
{
    auto doc = ParseXml(xml);
    ASSERT_TRUE(doc);
    model.Read(doc->GetRoot());
}

// The tests do not delete the map after AddMap. The returned pointer is for setting fields and for
// comparing with what the set's queries return.
CMap* NewMap(CMapSetModel& set, const wxString& name)
{
    auto* map = new CMap;
    map->SetMapName(name);
    set.AddMap(map);
    return map;
}

// Remembers the export flag it had when it was exported.
class RecordingMap : public CMap
{
public:
    bool Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                const wxString&, const wxSize&, SceneType) override
    {
        // The flag is read during the call, so the set must have copied its own flag to the map
        // before it calls Export.
        m_nExportedWith = m_bExport ? 1 : 0;
        return true;
    }
    // Stays -1 until Export runs, which tells a skipped map apart from one exported with the flag
    // off (0).
    int m_nExportedWith = -1;
};
} // namespace

TEST(CMap, NewMapWritesItsDefaults)
{
    CMap map;
    // A map without widgets writes no Component element at all.
    EXPECT_EQ("<Map><Index>0</Index><Name/><Image/><MapTransition>1</MapTransition>"
              "<MapTransitionTimers>2</MapTransitionTimers></Map>",
              WrittenText(map));
}

TEST(CMap, MapWithHotspotsAndRadarRoundTrips)
{
    CMap map;
    ReadInto(map, MAP_WITH_WIDGETS);
    EXPECT_EQ("Ground floor", map.GetName());
    EXPECT_EQ(3, map.m_nTransition);
    ASSERT_EQ(3u, map.m_pGraphDrawModel->m_arrWidgets.size());
    // The cast to a reference throws when the first widget is of another type, so this line checks
    // the type as well as the flag.
    EXPECT_FALSE(
        dynamic_cast<CHotspotCtrl&>(*map.m_pGraphDrawModel->m_arrWidgets[0]).m_bOnlineMap);
    // The hotspots write every property they have; what they write reads back the same.
    const wxString written = WrittenText(map);
    EXPECT_TRUE(written.StartsWith("<Map><Index>3</Index><Name>Ground floor</Name>")) << written;
    EXPECT_NE(written.Find("<Name>Kitchen</Name>"), wxNOT_FOUND);
    EXPECT_NE(written.Find("<Name>Stairs</Name>"), wxNOT_FOUND);
    EXPECT_EQ(written.Find("Unknown"), wxNOT_FOUND) << "an unknown child is skipped";
    // The written text is longer than the literal that was read, so equality with that literal
    // cannot be asked for. The check is that a second read and write changes nothing further.
    CMap again;
    ReadInto(again, written);
    EXPECT_EQ(written, WrittenText(again));
}

TEST(CMap, UnreadableNumbersGiveZero)
{
    CMap map;
    // A value that is present but unreadable becomes 0, even where the default differs: the empty
    // MapTransition replaces the default 1. MapTransitionTimers is absent, so its default 2 stays.
    ReadInto(map, "<Map><Index>first</Index><MapTransition/><Name/></Map>");
    EXPECT_EQ(0, map.m_nIndex);
    EXPECT_EQ(0, map.m_nTransition);
    EXPECT_EQ(2, map.m_nTransitionTimer);
}

TEST(CMap, NamesThatCouldLeaveTheirFolderAreRefused)
{
    CMap map;
    ASSERT_TRUE(map.SetMapName("Upstairs"));
    // Separators of either kind and two dots in a row are refused, even inside a name such as
    // "x..y". A refusal returns false and leaves the earlier name in place.
    for (const char* bad : {"a/b", "a\\b", "..", "..\\up", "x..y"})
    {
        EXPECT_FALSE(map.SetMapName(bad)) << bad;
        EXPECT_EQ("Upstairs", map.GetName());
    }
    // Reading does not apply the check of SetMapName; the stored name is taken over as it stands.
    ReadInto(map, "<Map><Name>../plans/x</Name></Map>");
    EXPECT_EQ("../plans/x", map.GetName());
}

TEST(CMapSetModel, NameAndPictureQueries)
{
    CMapSetModel set;
    // The empty name counts as taken even while the set holds no maps.
    EXPECT_TRUE(set.MapNameExists(""));
    CMap* ground = NewMap(set, "Ground");
    ground->m_strImage = "map/ground_plan.png";
    EXPECT_TRUE(set.MapNameExists("Ground"));
    EXPECT_FALSE(set.MapNameExists("ground"));
    // The folder is ignored and two matches are tried. "ground_plan.png" equals the file name of
    // the map's picture, and "Ground.jpg" without its ending equals the map's name.
    // "ground_plan.jpg" fits neither, because the picture match includes the ending.
    EXPECT_EQ(ground, set.MapExists("/elsewhere/ground_plan.png"));
    EXPECT_EQ(ground, set.MapExists("/elsewhere/Ground.jpg"));
    EXPECT_EQ(nullptr, set.MapExists("/elsewhere/ground_plan.jpg"));
}

TEST(CMapSetModel, ReadSelectsTheFirstMapWithoutNotifying)
{
    // The recorder and the log capture must exist before Read, or they would miss what it sends.
    EventRecorder recorder;
    LogCapture log;
    CMapSetModel set;
    // The Scene element between the maps is skipped. The repeated name does not drop the second
    // map; it only leaves a log line that mentions "Floor".
    ReadInto(set, "<MapSet><Map><Name>Floor</Name></Map><Scene/>"
                  "<Map><Name>Floor</Name><Index>1</Index></Map></MapSet>");
    ASSERT_EQ(2u, set.GetMaps().size());
    EXPECT_EQ(1, set.GetMaps()[1]->m_nIndex);
    EXPECT_EQ(set.GetMaps()[0], set.GetSelectMap());
    EXPECT_TRUE(recorder.m_events.empty());
    EXPECT_TRUE(log.Contains("Floor"));
}

TEST(CMapSetModel, EmptySetRoundTrips)
{
    CMapSetModel set;
    EXPECT_EQ("<MapSet/>", WrittenText(set));
    CMapSetModel reopened;
    ReadInto(reopened, "<MapSet/>");
    EXPECT_EQ(nullptr, reopened.GetSelectMap());
}

TEST(CMapSetModel, DelMapLeavesNoSelectionEntryBehind)
{
    CMapSetModel set;
    CMap* first = NewMap(set, "A");
    CMap* second = NewMap(set, "B");
    // With false the map becomes the whole selection, with true it is added. Map A is selected at
    // the start and again after B, so DelMap has to clear each entry of A and not just the first
    // one it finds.
    set.SetSelectMap(first, false);
    set.SetSelectMap(second, true);
    set.SetSelectMap(first, true);
    set.DelMap(first);
    ASSERT_EQ(1u, set.GetMaps().size());
    EXPECT_EQ(CMapArray{second}, set.GetSelection());
    CMap stranger;
    // Selecting a map that is not in the set, without adding, empties the selection.
    set.SetSelectMap(&stranger, false);
    EXPECT_EQ(nullptr, set.GetSelectMap());
}

TEST(CMapSetModel, ExportHandsEachMapTheSetsFlag)
{
    CMapSetModel set;
    auto* first = new RecordingMap;
    auto* second = new RecordingMap;
    set.AddMap(first);
    set.AddMap(second);
    // Set only after both maps were added, so the flag cannot have been passed on by AddMap;
    // Export has to do it.
    set.m_bExport = true;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    // Deleting a wxXmlNode deletes its children too, so this one owner frees whatever the export
    // hangs below the root.
    std::unique_ptr<wxXmlNode> owner(root);
    EXPECT_TRUE(set.Export(root, nullptr, "/out", "tour", "Map", wxSize(), SceneType(4)));
    EXPECT_EQ(1, first->m_nExportedWith);
    EXPECT_EQ(1, second->m_nExportedWith);
}

TEST(CGoogleMapModel, EmptyOnlineMapRoundTrips)
{
    CGoogleMapModel map;
    // The flag is on from construction, before anything is read.
    EXPECT_TRUE(map.m_pGraphDrawModel->m_bOnlineMap);
    const wxString written = WrittenText(map);
    EXPECT_EQ("<GoogleMapSet/>", written);
    CGoogleMapModel reopened;
    ReadInto(reopened, written);
    EXPECT_TRUE(reopened.m_pGraphDrawModel->m_arrWidgets.empty());
    EXPECT_EQ(written, WrittenText(reopened));
}

TEST(CGoogleMapModel, ItsHotspotsAndRadarsAreOnlineMapItems)
{
    // The stored text says nothing about online maps, so the items must get their flag from the
    // model that reads them. In a CMap the same Hotspot element gives a hotspot with the flag off.
    const wxString stored = "<GoogleMapSet><Component><CommonWidget>"
                            "<Hotspot><Name>Harbour</Name></Hotspot>"
                            "<Radar><Name>Radar1</Name></Radar>"
                            "</CommonWidget></Component></GoogleMapSet>";
    CGoogleMapModel map;
    ReadInto(map, stored);
    const auto& widgets = map.m_pGraphDrawModel->m_arrWidgets;
    ASSERT_EQ(2u, widgets.size());
    EXPECT_TRUE(dynamic_cast<CHotspotCtrl&>(*widgets[0]).m_bOnlineMap);
    EXPECT_TRUE(dynamic_cast<CRadarCtrl&>(*widgets[1]).m_bOnlineMap);
    const wxString written = WrittenText(map);
    CGoogleMapModel again;
    ReadInto(again, written);
    EXPECT_TRUE(dynamic_cast<CHotspotCtrl&>(*again.m_pGraphDrawModel->m_arrWidgets[0]).m_bOnlineMap);
    EXPECT_EQ(written, WrittenText(again));
}
