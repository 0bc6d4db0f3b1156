/*
 * Lets tests open sample projects with or without their files: OpenSampleProject answers the
 * message about missing ones, and WriteTourFiles creates the files beforehand.
 */
#include "support/ProjectOpening.h"

#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>

wxDocument* OpenSampleProject(wxDocManager& manager, const wxString& path)
{
    ModalAnswerer answers;
    answers.Answer([](wxDialog* dialog) {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        // The text is checked so that a different dialog fails the test instead of being quietly
        // answered.
        EXPECT_TRUE(box && box->GetMessage().StartsWith("These files of the project are missing"))
            << (box ? box->GetMessage().utf8_string() : dialog->GetTitle().utf8_string());
        return static_cast<int>(wxID_OK);
    });
    wxDocument* doc = manager.CreateDocument(path, wxDOC_SILENT);
    // When no message came, the answer is still queued, and the answerer's destructor would report
    // it as a failure.
    answers.Withdraw();
    return doc;
}

void WriteTourFiles(const wxString& folder)
{
    for (const char* picture :
         {"Window/MainWindow/bg.png", "Window/MainWindow/button1.png", "Window/LoadingWindow/wait.png",
          "Map/floor1.png", "Map/Radar/radar1.png", "Map/Radar/radar2.png", "Map/Radar/radar3.png",
          "Scene/pano1.jpg", "Scene/pano2.jpg"})
    {
        const wxString path = folder + "/" + picture;
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        wxImage image(8, 4);
        // SaveFile picks the format by the name's ending, so the PNG and JPEG handlers must be
        // registered before.
        ASSERT_TRUE(image.SaveFile(path)) << picture;
    }
    wxFileName::Mkdir(folder + "/Sound", 0777, wxPATH_MKDIR_FULL);
    // The temporary closes the file at the end of the statement.
    wxFFile(folder + "/Sound/horn.mp3", "w").Write("ID3");
}
