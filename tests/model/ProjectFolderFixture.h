#pragma once

#include "model/QuillmereDoc.h"
#include "support/TempDirTest.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <memory>

// A project folder in the test's folder, while the working folder is somewhere else.
class ProjectFolderTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        m_strOldCwd = wxGetCwd();
        wxFileName::Mkdir(PathOf("elsewhere"), 0777);
        wxSetWorkingDirectory(PathOf("elsewhere"));
        m_pDoc = std::make_unique<QuillmereDoc>();
        m_pDoc->m_strProjectDir = PathOf("Project");
        m_pDoc->InitRelativePath();
        ASSERT_TRUE(m_pDoc->CreateProjectDir());
    }
    void TearDown() override
    {
        m_pDoc.reset();
        EXPECT_EQ(wxGetCwd(), PathOf("elsewhere")) << "the working folder changed";
        wxSetWorkingDirectory(m_strOldCwd);
        TempDirTest::TearDown();
    }
    wxString Picture(const wxString& name, int height)
    {
        wxImage image(height * 2, height);
        EXPECT_TRUE(image.SaveFile(PathOf(name), wxBITMAP_TYPE_PNG));
        return PathOf(name);
    }

    wxString m_strOldCwd;
    std::unique_ptr<QuillmereDoc> m_pDoc; // made once HOME points into the test's folder
};
