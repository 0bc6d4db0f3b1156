#pragma once

#include "model/WidgetTestSupport.h"
#include "publish/CPublishProgressDialog.h"
#include "support/TempDirTest.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <memory>
#include <set>

// A temporary project folder registered as the open project, with a publish folder and
// a progress dialog to export under.
class SkinWidgetTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        m_project = std::make_unique<FakeProject>();
        m_project->m_strDir = Dir() + "/project";
        wxFileName::Mkdir(m_project->m_strDir + "/Window/MainWindow", 0777, wxPATH_MKDIR_FULL);
        m_strOut = Dir() + "/out/";
        wxFileName::Mkdir(m_strOut, 0777, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        m_project.reset();
        TempDirTest::TearDown();
    }

    wxString ProjectFile(const wxString& relative) const
    {
        return m_project->m_strDir + "/" + relative;
    }

    // A picture of one colour saved as PNG inside the project.
    void WritePicture(const wxString& relative, int width, int height,
                      const wxColour& colour = *wxRED) const
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
        wxFileName::Mkdir(wxFileName(ProjectFile(relative)).GetPath(), 0777, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(image.SaveFile(ProjectFile(relative), wxBITMAP_TYPE_PNG));
    }

    // The widget's element written, serialised, parsed again and read into `into`.
    template <class Widget>
    void RoundTrip(Widget& from, Widget& into)
    {
        wxXmlDocument doc;
        auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
        doc.SetRoot(root);
        ASSERT_TRUE(from.Write(root));
        wxStringOutputStream text;
        ASSERT_TRUE(doc.Save(text));
        wxStringInputStream in(text.GetString());
        wxXmlDocument again(in);
        ASSERT_TRUE(again.IsOk());
        ASSERT_TRUE(into.Read(again.GetRoot()->GetChildren()));
    }

    // Children's names of an element, in order.
    static std::vector<wxString> ChildNames(const wxXmlNode* node)
    {
        std::vector<wxString> names;
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            names.push_back(child->GetName());
        return names;
    }

    static wxString ChildText(const wxXmlNode* node, const wxString& name)
    {
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetName() == name)
                return child->GetNodeContent();
        return "<missing>";
    }

    // What the widget paints on a canvas cleared with `background`.
    static wxImage DrawnOn(CWidget& widget, const wxSize& size, const wxBrush& background,
                           bool withAlpha)
    {
        wxBitmap canvas(size.x, size.y, withAlpha ? 32 : 24);
        if (withAlpha)
            canvas.UseAlpha();
        {
            wxMemoryDC dc(canvas);
            dc.SetBackground(background);
            dc.Clear();
            widget.Draw(dc);
        }
        return canvas.ConvertToImage();
    }

    static std::set<wxString> ZipEntries(const wxString& path)
    {
        std::set<wxString> names;
        wxFFileInputStream file(path);
        if (!file.IsOk())
            return names;
        wxZipInputStream zip(file);
        std::unique_ptr<wxZipEntry> entry;
        while (entry.reset(zip.GetNextEntry()), entry)
            names.insert(entry->GetName(wxPATH_UNIX));
        return names;
    }

    std::unique_ptr<FakeProject> m_project;
    wxString m_strOut;
};
