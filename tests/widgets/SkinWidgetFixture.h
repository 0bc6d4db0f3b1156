#pragma once

#include "model/WidgetTestSupport.h"
#include "publish/CPublishProgressDialog.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/CustomException.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// An uncompressed movie header whose frame is width x height pixels.
inline std::string MovieOf(int width, int height)
{
    const int nbits = 16;
    std::vector<bool> bits;
    for (int b = 4; b >= 0; --b)
        bits.push_back((nbits >> b) & 1);
    for (int v : {0, width * 20, 0, height * 20})
        for (int b = nbits - 1; b >= 0; --b)
            bits.push_back((v >> b) & 1);
    std::string rect((bits.size() + 7) / 8, '\0');
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            rect[i / 8] = static_cast<char>(rect[i / 8] | (0x80 >> (i % 8)));
    std::string body = rect + std::string("\x00\x18\x01\x00", 4) + std::string(32, 'x');
    const uint32_t length = static_cast<uint32_t>(8 + body.size());
    std::string out = "FWS\x0a";
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
    return out + body;
}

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

    // A movie header of a width x height frame saved inside the project.
    void WriteMovie(const wxString& relative, int width, int height)
    {
        WriteFile("project/" + relative, MovieOf(width, height));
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

    // The widget's player element, exported from the main window into m_strOut; the
    // parent stays in m_exportParent.
    template <class Widget>
    wxXmlNode* ExportWidget(Widget& widget)
    {
        m_exportParent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "QMMainWindow");
        CPublishProgressDialog progress("Publish", "working");
        EXPECT_TRUE(widget.Export(m_exportParent.get(), &progress, m_strOut, "tour",
                                  "MainWindow", wxSize(800, 600), SCENE_SPHERICAL));
        return m_exportParent->GetChildren();
    }

    // A cancelled publish throws from the export and leaves the parent empty.
    template <class Widget>
    void ExpectCancelAbandons(Widget& widget)
    {
        wxXmlNode parent(wxXML_ELEMENT_NODE, "QMMainWindow");
        CPublishProgressDialog progress("Publish", "working");
        progress.EnableAbort(false);
        EXPECT_THROW(widget.Export(&parent, &progress, m_strOut, "tour", "MainWindow",
                                   wxSize(800, 600), SCENE_SPHERICAL),
                     CustomException);
        EXPECT_EQ(parent.GetChildren(), nullptr);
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
    std::unique_ptr<wxXmlNode> m_exportParent;
};
