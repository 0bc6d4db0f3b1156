#pragma once

#include "widgets/SkinWidgetFixture.h"

#include <wx/mstream.h>

// A project whose main window has a fixed size, so new viewers keep their own place.
class ViewerTest : public SkinWidgetTest
{
protected:
    void SetUp() override
    {
        SkinWidgetTest::SetUp();
        m_project->m_bPegOrRate = false;
    }

    // The picture stored as `entry` in the archive; invalid when there is none.
    static wxImage ZipPicture(const wxString& archive, const wxString& entry)
    {
        wxFFileInputStream file(archive);
        if (!file.IsOk())
            return wxImage();
        wxZipInputStream zip(file);
        std::unique_ptr<wxZipEntry> item;
        while (item.reset(zip.GetNextEntry()), item)
            if (item->GetName(wxPATH_UNIX) == entry)
                // The archive stream cannot seek, so the type comes from the name.
                return wxImage(zip, entry.EndsWith(".png") ? wxBITMAP_TYPE_PNG
                                                           : wxBITMAP_TYPE_JPEG);
        return wxImage();
    }

    // The archive passes the command-line tester.
    static void ExpectArchiveTests(const wxString& archive)
    {
        const wxString command = "unzip -t \"" + archive + "\"";
        wxArrayString output, errors;
        EXPECT_EQ(wxExecute(command, output, errors, wxEXEC_SYNC), 0) << command;
    }
};
