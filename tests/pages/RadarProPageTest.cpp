// The radar page in the main frame on a project with radars on two maps and the online
// map: one command per change, typed geometry without a minimum, the marker's pictures
// with their numbered neighbours, a binding to a scene that is gone, and the online map's
// place that is only shown.
#include "pages/RadarPageFixture.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/MapPageFake.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CRadarProPage.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CRadarCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <vector>

namespace
{
using RadarProPageTest = RadarPageFixture;
} // namespace

// Counts the commands after each kind of edit, then undoes them one by one. Three commands are
// expected in the end: the width, the scan area colour together with the opacity, and the marker
// colour.
TEST_F(RadarProPageTest, EachChangeIsOneUndoableCommandAndNoChangeNone)
{
    EditMap(0);
    CRadarCtrl* radar = Show("Radar1");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "200");
    EXPECT_EQ(m_pRadarPage->GetSyncField()->GetValue(), "None");
    EXPECT_EQ(m_pRadarPage->GetOpacityField()->GetValue(), "70");
    // Only the text hint's button starts enabled, as "Text Hint:" is chosen.
    const CHintGroup& hints = m_pRadarPage->GetHintGroup();
    EXPECT_TRUE(hints.GetRadio(CHintGroup::HINT_TEXT)->GetValue());
    EXPECT_TRUE(hints.GetButton(CHintGroup::HINT_TEXT)->IsEnabled());
    EXPECT_FALSE(hints.GetButton(CHintGroup::HINT_IMAGE)->IsEnabled());
    EXPECT_FALSE(hints.GetButton(CHintGroup::HINT_FLASH)->IsEnabled());

    // Leaving a field runs the same check as typing into it, so an untouched value must be
    // recognised as equal and give no command.
    Leave(Field(CWidgetProPage::FIELD_X));
    Leave(Field(CWidgetProPage::FIELD_W));
    EXPECT_EQ(Steps(), 0u) << "nothing differed";
    EXPECT_FALSE(m_pDoc->IsModified());

    // No minimum size on this page.
    Type(Field(CWidgetProPage::FIELD_W), "3");
    // Only the width moves, from 20 to 3; position and height come through the apply as they were.
    EXPECT_EQ(radar->GetWidgetRect(), wxRect(200, 60, 3, 20));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    Type(Field(CWidgetProPage::FIELD_W), "3");
    EXPECT_EQ(Steps(), 1u) << "left unchanged";

    // A typed opacity waits for the next apply.
    Type(m_pRadarPage->GetOpacityField(), "40");
    EXPECT_EQ(radar->m_nAlpha, 70);
    EXPECT_EQ(Steps(), 1u);
    m_pRadarPage->GetScanAreaPicker()->SetColour(wxColour(10, 200, 30));
    EXPECT_EQ(radar->m_clrBorder, wxColour(10, 200, 30));
    // The colour change applies the whole page, so the 40 typed earlier travels in the same
    // command and the count rises by one, not two.
    EXPECT_EQ(radar->m_nAlpha, 40);
    EXPECT_EQ(Steps(), 2u);
    m_pRadarPage->GetColourPicker()->SetColour(wxColour(1, 2, 3));
    EXPECT_EQ(radar->m_clrRadar, wxColour(1, 2, 3));
    EXPECT_EQ(Steps(), 3u);
    // The text is replaced at once by the last valid number, so the click that follows applies 40
    // again and finds no difference.
    Type(m_pRadarPage->GetOpacityField(), "half");
    EXPECT_EQ(m_pRadarPage->GetOpacityField()->GetValue(), "40") << "no number goes back";
    Click(m_pRadarPage->GetColourRadio());
    EXPECT_EQ(radar->m_nAlpha, 40);
    EXPECT_EQ(Steps(), 3u) << "nothing changed";

    // The first undo takes back the marker colour, the second the scan area colour with the
    // opacity, which brings 70 back to the radar and to the field.
    ASSERT_TRUE(Undo().Undo());
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(radar->m_nAlpha, 70);
    EXPECT_EQ(m_pRadarPage->GetOpacityField()->GetValue(), "70");
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(radar->GetWidgetRect(), wxRect(200, 60, 20, 20));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "20");
}

TEST_F(RadarProPageTest, AreasAreCentredOnTheRadarWhateverTheyStored)
{
    EditMap(0);
    CRadarCtrl* radar = Show("Radar0");
    EXPECT_EQ(m_pRadarPage->GetSyncField()->GetValue(), "Pier");
    // The colour is just a trigger here: any apply works out both areas again from the radar's
    // rectangle.
    m_pRadarPage->GetScanAreaPicker()->SetColour(wxColour(10, 200, 30));
    ASSERT_EQ(Steps(), 1u);
    // The radar spans 40, 60, 20, 20: its centre is 50, 70.
    EXPECT_EQ(radar->m_rectHotArea, wxRect(35, 58, 30, 24));
    // Half of 120 by 100 is taken from the centre: 50 - 60 = -10 and 70 - 50 = 20. The negative
    // corner is kept, not moved to the map's edge. The hot area of 30 by 24 gives 35 and 58 in the
    // same way.
    EXPECT_EQ(radar->m_rectScanArea, wxRect(-10, 20, 120, 100));
    // The binding and its angles are not edited on the page, yet the apply has to hand them back
    // unchanged.
    EXPECT_EQ(radar->m_strLinkScene, "Pier");
    EXPECT_EQ(radar->m_dRadarAngle, 45.0);
    EXPECT_EQ(radar->m_dLinkPan, 15.5);
}

TEST_F(RadarProPageTest, ColourMarkerKeepsThePicturePaths)
{
    EditMap(0);
    CRadarCtrl* radar = Show("Radar0");
    EXPECT_TRUE(m_pRadarPage->GetImageRadio()->GetValue());
    EXPECT_TRUE(m_pRadarPage->GetImagePicker(CRadarProPage::IMAGE_OVER)->IsEnabled());
    EXPECT_FALSE(m_pRadarPage->GetColourPicker()->IsEnabled());

    Click(m_pRadarPage->GetColourRadio());
    EXPECT_TRUE(radar->m_bColorMode);
    EXPECT_FALSE(m_pRadarPage->GetImageRadio()->GetValue());
    EXPECT_TRUE(m_pRadarPage->GetColourPicker()->IsEnabled());
    for (int state = 0; state < CRadarProPage::IMAGE_COUNT; ++state)
        EXPECT_FALSE(m_pRadarPage->GetImagePicker(CRadarProPage::StateImage(state))->IsEnabled());
    // The pickers are disabled but their paths stay in the radar, so switching back to pictures
    // needs no new choice.
    EXPECT_EQ(radar->GetMouseNormalImage(), kMainDir + "radar1.png");
    EXPECT_EQ(radar->m_strOverImage, kMainDir + "radar2.png");
    EXPECT_EQ(radar->m_strDownImage, kMainDir + "radar3.png");
    EXPECT_EQ(Steps(), 1u);

    Click(m_pRadarPage->GetImageRadio());
    EXPECT_FALSE(radar->m_bColorMode);
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(RadarProPageTest, PicturesNumberedOnFillTheLaterStates)
{
    // One choice of a file and what it should leave in the three states. The files are written in
    // a folder outside the project, and the expected names are those of the copies inside it.
    struct Case
    {
        const char* folder;
        std::vector<const char*> files; // the first is the one chosen
        CRadarProPage::StateImage chosenAs;
        const char* normal; // expected names in the project, "" for the radar's own
        const char* over;
        const char* down;
    } const cases[] = {
        {"a", {"radar1.png", "radar2.png", "radar3.png"}, CRadarProPage::IMAGE_NORMAL,
         "radar1.png", "radar2.png", "radar3.png"},
        {"b", {"radar9.png", "radar10.png", "radar11.png"}, CRadarProPage::IMAGE_NORMAL,
         "radar9.png", "radar10.png", "radar11.png"},
        {"c", {"radar.png", "radar1.png"}, CRadarProPage::IMAGE_NORMAL, "radar.png", "", ""},
        {"d", {"a4.png", "a5.png", "a6.png"}, CRadarProPage::IMAGE_OVER, "", "a4.png", "a5.png"},
        {"e", {"b1.png", "b2.png"}, CRadarProPage::IMAGE_DOWN, "", "", "b1.png"},
    };
    EditMap(0);
    // In "b" the number is counted up, not the last digit: 9 is followed by 10 and 11. In "c" the
    // chosen name has no number, so radar1.png beside it is ignored. In "d" the filling starts at
    // the over state, so a4 and a5 are used and a6 finds no state left. In "e" the last state is
    // chosen and nothing follows.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.folder);
        // A fresh project folder each time: names already there would be renamed.
        wxFileName::Rmdir(m_pDoc->ResolvePath(kMainDir), wxPATH_RMDIR_RECURSIVE);
        // Steps is compared with a fixed count in each round, so commands of the round before must
        // go.
        Undo().ClearCommands();
        CRadarCtrl* radar = Show("Radar1");
        // Paths that no case produces, so a state left alone can be told from one that was filled.
        radar->SetMouseNormalImage("old/n.png", false, true);
        radar->m_strOverImage = "old/o.png";
        radar->m_strDownImage = "old/d.png";
        radar->m_bColorMode = true;
        // The radar was changed behind the page's back; selecting it again makes the page load
        // these values before the click.
        Show("Radar1");
        // The pickers work in picture mode only, so this click comes first and accounts for one of
        // the two commands.
        Click(m_pRadarPage->GetImageRadio());
        wxString chosen;
        for (const char* file : c.files)
        {
            // The neighbours must be on disk before the choice is made, since the page looks for
            // them at that moment.
            const wxString path = WritePicture(wxString(c.folder) + "/" + file);
            if (chosen.empty())
                chosen = path;
        }
        Pick(c.chosenAs, chosen);
        const auto stored = [](const char* name, const char* old) {
            return *name ? kMainDir + name : wxString(old);
        };
        EXPECT_EQ(radar->GetMouseNormalImage(), stored(c.normal, "old/n.png"));
        EXPECT_EQ(radar->m_strOverImage, stored(c.over, "old/o.png"));
        EXPECT_EQ(radar->m_strDownImage, stored(c.down, "old/d.png"));
        for (const char* name : {c.normal, c.over, c.down})
        {
            if (*name)
            {
                // The stored name alone would not show that the right file was copied, so each
                // copy is compared with its source.
                EXPECT_TRUE(FileUtilities::FilesEqual(PathOf(wxString(c.folder) + "/" + name),
                                                      m_pDoc->ResolvePath(kMainDir + name)));
            }
        }
        EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_RADAR], wxPathOnly(chosen));
        EXPECT_EQ(Steps(), 2u) << "the radio and the pictures";
        EXPECT_EQ(m_pRadarPage->GetImagePicker(CRadarProPage::IMAGE_NORMAL)->m_strInitialDir,
                  wxPathOnly(chosen));
    }
}

TEST_F(RadarProPageTest, PictureThatCannotBeCopiedInIsNotKept)
{
    EditMap(0);
    CRadarCtrl* radar = Show("Radar0");
    // The name ends in a number and a real fake2.png lies beside it, so a fill that went on after
    // the failure would show up in the over state.
    const wxString fake = WriteFile("g/fake1.png", "not a picture");
    WritePicture("g/fake2.png");
    ModalAnswerer answers;
    // The message is modal, so its answer has to be queued before the choice that brings it up.
    answers.Answer(wxID_OK);
    Pick(CRadarProPage::IMAGE_NORMAL, fake);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage, "Failed to open the image file " + fake);
    // The picker falls back to the path the radar holds, so the refused one is not left on the
    // page.
    EXPECT_EQ(m_pRadarPage->GetImagePicker(CRadarProPage::IMAGE_NORMAL)->GetPath(),
              kMainDir + "radar1.png");
    EXPECT_EQ(Steps(), 0u);

    // The next apply carries no path from outside into the radar.
    m_pRadarPage->GetScanAreaPicker()->SetColour(wxColour(10, 200, 30));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(radar->GetMouseNormalImage(), kMainDir + "radar1.png");
    EXPECT_EQ(radar->m_strOverImage, kMainDir + "radar2.png");
}

TEST_F(RadarProPageTest, BindingToASceneThatIsGoneIsDroppedWithTheNextApply)
{
    EditMap(1);
    CRadarCtrl* radar = Show("Radar2");
    // The field shows "None" for a scene that cannot be found, while the radar still stores the
    // old name until something is applied.
    EXPECT_EQ(m_pRadarPage->GetSyncField()->GetValue(), "None");
    EXPECT_EQ(radar->m_strLinkScene, "Gone") << "loading changes nothing";
    EXPECT_EQ(Steps(), 0u);

    // Moving the radar applies the whole page, including the empty binding it shows, and the hint
    // that carried the scene's name goes with it.
    Type(Field(CWidgetProPage::FIELD_X), "90");
    ASSERT_EQ(Steps(), 1u);
    EXPECT_EQ(radar->GetWidgetRect().x, 90);
    EXPECT_EQ(radar->m_strLinkScene, "");
    EXPECT_EQ(radar->m_tooltip.m_strHint, "");
    // Position, binding and hint were changed by one command, so a single undo brings back all
    // three.
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(radar->m_strLinkScene, "Gone");
    EXPECT_EQ(radar->m_tooltip.m_strHint, "Gone");
    EXPECT_EQ(radar->GetWidgetRect().x, 100);
}

TEST_F(RadarProPageTest, OnlineMapPlaceIsShownAndNeverApplied)
{
    EditOnlineMap();
    CRadarCtrl* radar = Show("WebRadar");
    EXPECT_FALSE(Field(CWidgetProPage::FIELD_W)->IsEnabled());
    EXPECT_FALSE(Field(CWidgetProPage::FIELD_H)->IsEnabled());
    // On the online map the two place fields hold longitude and latitude with six decimals instead
    // of pixels.
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "121.473700");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_Y)->GetValue(), "31.230400");
    // The number of calls per load is not fixed, so it is kept as a base and later only compared
    // for growth.
    const size_t sent = m_pScript->CallsOf("setLatLngImagesById").size();
    EXPECT_GE(sent, 1u) << "a load shows the radar on the map";

    Type(Field(CWidgetProPage::FIELD_X), "5");
    // The typed 5 is neither stored nor made into a command; the apply below must not pick it up
    // either.
    EXPECT_EQ(radar->m_dLng, 121.4737);
    EXPECT_EQ(Steps(), 0u);

    // An apply shows the page's values on the map before anything is compared.
    m_pRadarPage->GetScanAreaPicker()->SetColour(wxColour(10, 200, 30));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(radar->m_dLng, 121.4737);
    EXPECT_TRUE(radar->m_bOnlineMap);
    EXPECT_GT(m_pScript->CallsOf("setLatLngImagesById").size(), sent);

    // Back on a map the place is in pixels again.
    EditMap(0);
    Show("Radar1");
    EXPECT_TRUE(Field(CWidgetProPage::FIELD_W)->IsEnabled());
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "200");
}

TEST_F(RadarProPageTest, PlaceFieldsKeepTheGridsHeightAtEveryLoad)
{
    EditMap(0);
    Show("Radar1");
    // Lets pending layout and paint events run, so that the height is measured on fields already
    // laid out.
    wxYield();
    const int height = Field(CWidgetProPage::FIELD_W)->GetSize().y;
    // The apply loads the radar again, now that the fields have been shown.
    for (const char* width : {"3", "5"})
    {
        // The widths differ from each other and from the stored 20, so each round really applies
        // and reloads; an equal value would test nothing.
        Type(Field(CWidgetProPage::FIELD_W), width);
        wxYield();
        for (int field : {CWidgetProPage::FIELD_X, CWidgetProPage::FIELD_Y})
        {
            EXPECT_EQ(Field(field)->GetSize().y, height) << width << " field " << field;
            // The minimum size is checked too, because a later layout would take the height from
            // it even if the present size is right.
            EXPECT_EQ(Field(field)->GetEffectiveMinSize().y, height) << width;
        }
    }
    EXPECT_EQ(Steps(), 2u);
}
