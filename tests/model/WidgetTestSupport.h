/*
 * Supplies two doubles for widget tests: a concrete CWidget that adds little to its base, and a
 * ProjectContext whose answers are mostly plain public fields. A test creates a FakeProject, sets
 * its fields, and code under test reaches it as the current context. Write and Read of the widget
 * use the same element names, so a round trip runs the base class helpers for names, tooltips,
 * languages, behaviour and points. While m_strDir is empty, the fake project loads no pictures and
 * copies no files.
 */
#pragma once

#include "model/CWidget.h"
#include "model/ProjectContext.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

// A small concrete widget: the base's shared parts under one element, plus a list of
// scene items like the list widgets hold.
class CTestWidget : public CWidget
{
public:
    CTestWidget() { m_nType = WIDGET_LIST_BOX; }
    // Written out by hand, so a member added to this class must be added here too, or Clone loses
    // it. The base has to be named, otherwise it would be default-constructed.
    CTestWidget(const CTestWidget& other) : CWidget(other), m_items(other.m_items) {}

    std::unique_ptr<CWidget> Create(const wxPoint& point) override
    {
        // A fresh widget, not a copy: nothing of this object but its type goes into it.
        auto widget = std::make_unique<CTestWidget>();
        widget->Initialize(point);
        return widget;
    }
    std::unique_ptr<CWidget> Clone() const override { return std::make_unique<CTestWidget>(*this); }
    void Initialize(const wxPoint& point) override
    {
        // Moves the top left corner to the point and keeps the size the widget already has.
        SetWidgetRect(wxRect(point, m_rect.GetSize()));
    }
    void Draw(wxDC&) override {}
    void Optimize(wxArrayString&) override {}

    bool Write(wxXmlNode* parent) override
    {
        // AddChild hands each node to its parent, which deletes it later, so nothing is freed
        // here.
        auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "TestWidget");
        node->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "Name"));
        // GetChildren gives the first child, which is the Name element just added.
        node->GetChildren()->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", m_strName));
        WriteParentName(node);
        auto* tip = BuildTooltip(m_tooltip);
        node->AddChild(tip);
        auto* sel = BuildTooltip(m_tooltipSel);
        // Both tooltips come from the same builder. Without the new name Read would put the second
        // into m_tooltip as well.
        sel->SetName("SelTooltip");
        node->AddChild(sel);
        node->AddChild(BuildMultiLanguage());
        if (wxXmlNode* actions = BuildBehavior())
            node->AddChild(actions);
        node->AddChild(WritePoints(m_ptPersp));
        parent->AddChild(node);
        return true;
    }
    // Elements are matched by name, so their order does not matter. Unknown ones are skipped, and
    // a missing one leaves its member as it was.
    bool Read(const wxXmlNode* node) override
    {
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        {
            const wxString& name = child->GetName();
            if (name == "Name")
                m_strName = child->GetNodeContent();
            else if (name == "ParentName")
                ReadParentName(child);
            else if (name == "Tooltip")
                ReadTooltip(child, m_tooltip);
            else if (name == "SelTooltip")
                ReadTooltip(child, m_tooltipSel);
            else if (name == "multilanguage")
                ReadMultiLanguage(child);
            else if (name == "ActionType")
                ReadBehavior(child);
            else if (name == "points")
                ReadPoints(child);
        }
        return true;
    }
    bool Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&, const wxString&,
                const wxSize&, SceneType) override
    {
        return true;
    }

    // Only the base part counts; widgets that differ just in m_items are equal.
    bool operator==(const CTestWidget& other) const { return IsEqualBase(other); }

    CThumbDataList m_items;
};

// The open project as the widgets see it; registered while the object lives.
class FakeProject : public ProjectContext
{
public:
    // Keep one at a time: the destructor sets the current context to null and does not bring back
    // an earlier one.
    FakeProject() { SetCurrent(this); }
    ~FakeProject() { SetCurrent(nullptr); }

    int GetEditStatus() const override { return m_nEditStatus; }
    bool HasMainWindow() const override { return m_bHasMainWindow; }
    wxSize GetMainWindowSize() const override { return m_sizeMain; }
    int GetMainWindowWidgetCount() const override { return 0; }
    bool IsPegOrRate() const override { return m_bPegOrRate; }
    bool HasPublishSettings() const override { return true; }
    bool IsSceneBlocks() const override { return m_bSceneBlocks; }
    bool IsMultiLanguage() const override { return m_bMultiLanguage; }
    bool IsPublishFlashVR_EXE() const override { return m_bFlashVRExe; }
    bool IsPreview() const override { return m_bPreview; }
    wxString GetPublishScratchDir() const override { return m_strScratchDir; }
    wxString GetProjectDir() const override { return m_strDir; }
    wxString GetMainWindowDir() const override { return "Window/MainWindow/"; }
    wxString ResolvePath(const wxString& path) const override
    {
        // With m_strDir "/tmp/p", "img/a.png" becomes "/tmp/p/img/a.png"; empty and absolute paths
        // come back unchanged.
        return path.empty() || wxFileName(path).IsAbsolute() ? path : m_strDir + "/" + path;
    }
    void GetImage(const wxString& path, wxImage& image, bool) override
    {
        // The caller's image stays untouched in this case.
        if (path.empty() || m_strDir.empty())
            return;
        wxLogNull quiet;
        image.LoadFile(ResolvePath(path));
    }
    bool ExtractZipFiles(wxHashMapString& files) override
    {
        if (m_strDir.empty())
            return false;
        // The key is the source and the value the target. A file that cannot be copied does not
        // end the loop or change the result; it is noted in m_arrMissed.
        for (const auto& copy : files)
        {
            const wxString source =
                wxFileName(copy.first).IsAbsolute() ? copy.first : m_strDir + "/" + copy.first;
            bool copied = false;
            if (wxFileExists(source))
            {
                // Silences the toolkit's own message only within this block, so the line logged
                // below still gets through.
                wxLogNull quiet;
                copied = wxCopyFile(source, copy.second, true);
            }
            if (!copied)
            {
                m_arrMissed.push_back(copy.first);
                wxLogMessage("Failed to Copy the file %s", copy.first);
            }
        }
        return true;
    }
    void AddPublishWarning(const wxString& line) override { m_arrWarnings.push_back(line); }
    bool HasSceneSet() const override { return m_bHasSceneSet; }
    std::vector<SceneRef> GetScenes() const override { return m_scenes; }
    void SetSceneThumbnail(size_t index, const wxBitmap& thumb) override
    {
        // An index past the last scene is ignored.
        if (index < m_scenes.size())
            m_scenes[index].m_bmpThumb = thumb;
    }
    bool FindPopupWindow(const wxString&, wxRect&, int&) const override { return false; }

    // The defaults describe an open project of 800 by 600 with its main window being edited.
    int m_nEditStatus = EDIT_MAIN_WINDOW;
    bool m_bHasMainWindow = true;
    wxSize m_sizeMain{800, 600};
    bool m_bPegOrRate = true;
    bool m_bSceneBlocks = false;
    bool m_bMultiLanguage = false;
    bool m_bFlashVRExe = false;
    bool m_bPreview = false;
    wxString m_strScratchDir;
    wxString m_strDir;
    bool m_bHasSceneSet = true;
    std::vector<SceneRef> m_scenes;
    wxArrayString m_arrMissed;
    wxArrayString m_arrWarnings;
};
