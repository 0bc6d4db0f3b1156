/*
 * Adds scenes to the fixture's project, exports widgets and counts selection events. Adding a
 * scene sends no notification, so a test that changes the list under a living widget calls
 * SceneListChanged itself.
 */
#pragma once

#include "widgets/SkinWidgetFixture.h"

#include "model/Observer.h"
#include "model/Singleton.h"
#include "model/Subject.h"

// A project with scenes whose image files exist, and a way to tell the widgets that the
// scene set changed.
class SceneListTest : public SkinWidgetTest
{
protected:
    void AddScene(const wxString& name, const wxColour& colour = wxColour(200, 0, 0))
    {
        // The path is relative to the project and lower case, so names differing only in case
        // share one file.
        const wxString path = "scenes/" + name.Lower() + ".png";
        WritePicture(path, 64, 32, colour);
        m_project->m_scenes.push_back({name, path, wxBitmap()});
    }

    static void SceneListChanged()
    {
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_LIST_CHANGED);
    }

    wxXmlNode* Export(CWidget& widget)
    {
        // The parent owns the returned element, so another Export frees it. The result is null
        // when the widget adds nothing.
        m_parent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "QMMainWindow");
        CPublishProgressDialog progress("Publish", "working");
        EXPECT_TRUE(widget.Export(m_parent.get(), &progress, m_strOut, "tour", "MainWindow",
                                  wxSize(800, 600), SCENE_SPHERICAL));
        return m_parent->GetChildren();
    }

    static std::vector<const wxXmlNode*> Children(const wxXmlNode* node, const wxString& name)
    {
        std::vector<const wxXmlNode*> found;
        // Looks at direct children only and keeps document order.
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetName() == name)
                found.push_back(child);
        return found;
    }

    std::unique_ptr<wxXmlNode> m_parent;
};

// Counts the selection notifications the project subject sends.
class SelectionCounter : public QMObserver
{
public:
    // Attached for exactly its own lifetime, so events sent before its creation are not counted.
    SelectionCounter() { Singleton<QMSubject>::Get()->Attach(this); }
    ~SelectionCounter() { Singleton<QMSubject>::Get()->Detach(this); }
    void OnUpdate(Event_Type event) override
    {
        if (event == EVENT_SELECTION_CHANGED)
            ++m_nCount;
    }
    int m_nCount = 0;
};
