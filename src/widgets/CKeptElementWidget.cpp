/*
 * Reads, keeps and writes back a widget's project element without knowing all that is in it. Read
 * takes the index, name and rectangle into the widget, stores a copy of the whole element and
 * notes in m_read the values that went with it. Write starts from that copy and compares the
 * current values with m_read, so m_pStored and m_read have to describe the same element. A widget
 * that was not read has no stored element, and Write then builds one from its fields.
 */
#include "widgets/CKeptElementWidget.h"

#include "model/NumberText.h"
#include "model/XmlNode.h"

#include <wx/log.h>

namespace
{
bool HasFixedName(int type)
{
    return type == WIDGET_SCENE_VIEWER || type == WIDGET_MAP_VIEWER ||
           type == WIDGET_ONLINE_MAP_VIEWER;
}

bool ParseInt(const wxXmlNode* node, int& out)
{
    long value = 0;
    if (!ParseCLong(node->GetNodeContent(), value))
        return false;
    out = static_cast<int>(value);
    return true;
}
} // namespace

CKeptElementWidget::CKeptElementWidget(WidgetType type, const wxString& element,
                                       const wxString& defaultName)
    : m_strElement(element), m_strNamePrefix(defaultName)
{
    m_nType = type;
    m_strName = defaultName;
    // Taken after the name is set, so m_read starts with this widget's own values. Write does not
    // compare with them until an element is stored.
    m_read = Current();
}

CKeptElementWidget::CKeptElementWidget(const CKeptElementWidget& other)
    : CWidget(other),
      m_strElement(other.m_strElement),
      m_strNamePrefix(other.m_strNamePrefix),
      m_pStored(other.m_pStored ? new wxXmlNode(*other.m_pStored) : nullptr),
      m_read(other.m_read)
{
}

CKeptElementWidget::~CKeptElementWidget() = default;

CKeptElementWidget& CKeptElementWidget::operator=(const CKeptElementWidget& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_strParentName = other.m_strParentName;
    m_nAnchor = other.m_nAnchor;
    m_bResizable = other.m_bResizable;
    m_fZoom = other.m_fZoom;
    SetNormalWidgetRect(other.m_rectNormal);
    m_strElement = other.m_strElement;
    m_strNamePrefix = other.m_strNamePrefix;
    m_pStored.reset(other.m_pStored ? new wxXmlNode(*other.m_pStored) : nullptr);
    // m_nIndex is not copied, yet m_read holds the other widget's. With 4 here and 7 in the copied
    // element, Write sees the difference and puts 4 into the element.
    m_read = other.m_read;
    return *this;
}

void CKeptElementWidget::Draw(wxDC&)
{
}

void CKeptElementWidget::Optimize(wxArrayString& files)
{
    // Which values are files is not known here; a text keeps a file only when it is
    // exactly that file's project-relative path.
    if (m_pStored)
        CollectTexts(m_pStored.get(), files);
}

void CKeptElementWidget::PlaceAndName(const wxPoint& point, int number)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
    if (!HasFixedName(m_nType))
        m_strName = wxString::Format("%s%d", m_strNamePrefix, number);
}

wxString CKeptElementWidget::KeptValue(const wxString& key) const
{
    return m_pStored ? ChildText(m_pStored.get(), key) : wxString();
}

// Changes the stored element itself, so Write gives out the new name without m_read being
// involved. Without a stored element nothing happens.
void CKeptElementWidget::ReNameKeptValue(const wxString& key, const wxString& oldName,
                                         const wxString& newName)
{
    if (m_pStored && ChildText(m_pStored.get(), key).IsSameAs(oldName, false))
        SetChildText(m_pStored.get(), key, newName);
}

CKeptElementWidget::Fields CKeptElementWidget::Current() const
{
    return {m_nIndex, m_strName, m_rectNormal};
}

bool CKeptElementWidget::Read(const wxXmlNode* node)
{
    if (!node)
        return false;
    // Starting from the current values means that a missing or unreadable child leaves its field
    // as it is. If a child occurs twice, the later readable one wins.
    Fields fields = Current();
    bool hasName = false;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        int* number = nullptr;
        if (name == L"Name")
        {
            fields.m_strName = child->GetNodeContent();
            hasName = true;
        }
        else if (name == L"Index")
            number = &fields.m_nIndex;
        else if (name == L"X")
            number = &fields.m_rect.x;
        else if (name == L"Y")
            number = &fields.m_rect.y;
        else if (name == L"Width")
            number = &fields.m_rect.width;
        else if (name == L"Height")
            number = &fields.m_rect.height;
        if (number && !ParseInt(child, *number))
            wxLogMessage("Widget \"%s\": \"%s\" is not a number; %d is kept.", m_strElement, name,
                         *number);
    }
    if (!hasName)
        wxLogMessage("Widget \"%s\" has no name; it is called \"%s\".", m_strElement,
                     fields.m_strName);
    m_nIndex = fields.m_nIndex;
    m_strName = fields.m_strName;
    SetNormalWidgetRect(fields.m_rect);
    m_pStored.reset(new wxXmlNode(*node));
    // Taken after the setters, so m_read holds what the widget really has. An X of "abc" with 0
    // kept gives 0 on both sides, and Write leaves the stored "abc" alone until X changes.
    m_read = Current();
    return true;
}

bool CKeptElementWidget::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    const Fields now = Current();
    wxXmlNode* node;
    // Works on a copy, so m_pStored and m_read still match afterwards and a second Write starts
    // from the same state.
    if (m_pStored)
        node = new wxXmlNode(*m_pStored);
    else
        node = new wxXmlNode(wxXML_ELEMENT_NODE, m_strElement);
    const bool fresh = !m_pStored;
    if (fresh || now.m_nIndex != m_read.m_nIndex)
        SetChildText(node, "Index", wxString::Format("%d", now.m_nIndex));
    if (fresh || now.m_strName != m_read.m_strName)
        SetChildText(node, "Name", now.m_strName);
    const struct
    {
        const char* name;
        int now, read;
    } sides[] = {{"X", now.m_rect.x, m_read.m_rect.x},
                 {"Y", now.m_rect.y, m_read.m_rect.y},
                 {"Width", now.m_rect.width, m_read.m_rect.width},
                 {"Height", now.m_rect.height, m_read.m_rect.height}};
    // If the element was read with X 10 and Width 80 and the widget now stands at X 25, X is
    // rewritten and the Width text stays as read.
    for (const auto& side : sides)
    {
        if (fresh || side.now != side.read)
            SetChildText(node, side.name, wxString::Format("%d", side.now));
    }
    parent->AddChild(node);
    return true;
}

// Adds nothing to the parent; the false result tells the caller that the widget was left out.
bool CKeptElementWidget::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                                const wxString&, const wxSize&, SceneType)
{
    wxLogMessage("Widget \"%s\" (%s) cannot be published yet.", m_strName, m_strElement);
    return false;
}
