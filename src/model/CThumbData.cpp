/*
 * Stores one item's name, paths, types and view, and turns it into an XML element and back. The
 * free functions work on lists: one makes an independent copy, the others search items or scenes
 * from the front and give the first match's index, or -1. These searches ignore letter case, while
 * comparing two items does not.
 */
#include "model/CThumbData.h"

#include "model/ModelReading.h"
#include "model/XmlNode.h"

#include <wx/xml/xml.h>

// These values remain when an item is read that was written without its view: pan and tilt 0,
// field of view 120.
CThumbData::CThumbData()
    : m_nMainType(0), m_nViewType(0), m_nPan(0), m_nTilt(0), m_nFov(120), m_bChecked(false)
{
}

// The check mark counts too, so two items that differ only in being ticked are unequal.
bool CThumbData::operator==(const CThumbData& other) const
{
    return m_nMainType == other.m_nMainType && m_strName == other.m_strName &&
           m_strFullPath == other.m_strFullPath && m_nViewType == other.m_nViewType &&
           m_strImagePath == other.m_strImagePath && m_nPan == other.m_nPan &&
           m_nTilt == other.m_nTilt && m_nFov == other.m_nFov && m_bChecked == other.m_bChecked;
}

// A field whose element is missing keeps its present value, and unknown elements are skipped, so a
// reused object may keep old values.
void CThumbData::Read(const wxXmlNode* item)
{
    for (wxXmlNode* child = item->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"Name")
            m_strName = child->GetNodeContent();
        else if (name == L"FullPath")
            m_strFullPath = child->GetNodeContent();
        else if (name == L"ImagePath")
            m_strImagePath = child->GetNodeContent();
        else if (name == L"MainType")
            ReadInt(child, m_nMainType);
        else if (name == L"ViewType")
            ReadInt(child, m_nViewType);
        else if (name == L"Pan")
            ReadInt(child, m_nPan);
        else if (name == L"Tilt")
            ReadInt(child, m_nTilt);
        else if (name == L"FOV")
            ReadInt(child, m_nFov);
        else if (name == L"IsChecked")
            wxParseNode(child, m_bChecked, true);
    }
}

// The caller owns the returned node until it is added to a parent.
wxXmlNode* CThumbData::Write(const wxString& element, bool withView) const
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, element);
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("FullPath", m_strFullPath));
    node->AddChild(wxCreateNode("MainType", m_nMainType));
    node->AddChild(wxCreateNode("ViewType", m_nViewType));
    node->AddChild(wxCreateNode("ImagePath", m_strImagePath));
    // Without the view the three elements are left out altogether, not written as zeros.
    if (withView)
    {
        node->AddChild(wxCreateNode("Pan", m_nPan));
        node->AddChild(wxCreateNode("Tilt", m_nTilt));
        node->AddChild(wxCreateNode("FOV", m_nFov));
    }
    node->AddChild(wxCreateNode("IsChecked", m_bChecked));
    return node;
}

CThumbDataList CopyThumbDataList(const CThumbDataList& items)
{
    CThumbDataList copy;
    copy.reserve(items.size());
    // Copies the items themselves, not just the shared pointers, so changing the copy leaves the
    // original alone. Null entries are kept, so indexes match in both lists.
    for (const CThumbDataPtr& item : items)
        copy.push_back(item ? std::make_shared<CThumbData>(*item) : nullptr);
    return copy;
}

int FoundDataSet(const CThumbDataList& items, const wxString& path)
{
    for (size_t i = 0; i < items.size(); ++i)
    {
        // Null entries are passed over but still count in the index.
        if (items[i] && items[i]->m_strFullPath.IsSameAs(path, false))
            return static_cast<int>(i);
    }
    return -1;
}

int FoundDataInSceneByPath(const std::vector<ProjectContext::SceneRef>& scenes,
                           const wxString& path)
{
    for (size_t i = 0; i < scenes.size(); ++i)
    {
        // Compares the paths as text, so two spellings of the same file, such as a relative and a
        // full path, do not match.
        if (scenes[i].m_strImagePath.IsSameAs(path, false))
            return static_cast<int>(i);
    }
    return -1;
}

int FoundDataInScene(const std::vector<ProjectContext::SceneRef>& scenes, const wxString& name)
{
    for (size_t i = 0; i < scenes.size(); ++i)
    {
        // "Hall" finds a scene named "hall" here, unlike CSceneSetModel::SceneNamed, which wants
        // the exact letters.
        if (scenes[i].m_strName.IsSameAs(name, false))
            return static_cast<int>(i);
    }
    return -1;
}
