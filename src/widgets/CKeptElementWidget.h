#pragma once

#include "model/CWidget.h"

#include <wx/xml/xml.h>

#include <memory>

// Base of the widget kinds whose own classes are still to come. It reads what the widget
// lists need of every widget (index, name, rectangle) and keeps the element it was read
// from, so a project round-trips unchanged: Write gives the element back as read, with
// only the values that changed since then brought up to date.
class CKeptElementWidget : public CWidget
{
public:
    ~CKeptElementWidget() override;

    void Draw(wxDC& dc) override;
    // Lists every text of the kept element, so no file it names is taken for unused.
    void Optimize(wxArrayString& files) override;

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    const wxString& GetElementName() const { return m_strElement; }

    // Takes over the other widget's properties and element, keeping this widget's
    // index, actions and children.
    CKeptElementWidget& operator=(const CKeptElementWidget& other);

protected:
    CKeptElementWidget(WidgetType type, const wxString& element, const wxString& defaultName);
    CKeptElementWidget(const CKeptElementWidget& other);

    // The text of the kept element's child `key`; empty when there is none.
    wxString KeptValue(const wxString& key) const;
    // When the kept element's child `key` names `oldName` (in any case), it takes
    // `newName`.
    void ReNameKeptValue(const wxString& key, const wxString& oldName, const wxString& newName);

    // Moves the widget to `point` keeping its size; a viewer keeps its fixed name, any
    // other kind is named after its kind and `number`.
    void PlaceAndName(const wxPoint& point, int number);

private:
    struct Fields
    {
        int m_nIndex;
        wxString m_strName;
        wxRect m_rect;
    };
    Fields Current() const;

    wxString m_strElement;
    wxString m_strNamePrefix;
    std::unique_ptr<wxXmlNode> m_pStored;
    Fields m_read; // the values the stored element holds
};

// Creation and copying for one kept kind `T`, with the kind's running name counter.
template <class T>
class CKeptWidget : public CKeptElementWidget
{
public:
    std::unique_ptr<CWidget> Create(const wxPoint& point) override
    {
        auto widget = std::make_unique<T>();
        widget->Initialize(point);
        return widget;
    }
    std::unique_ptr<CWidget> Clone() const override
    {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    void Initialize(const wxPoint& point) override { PlaceAndName(point, m_nCount++); }

protected:
    using CKeptElementWidget::CKeptElementWidget;

private:
    static inline int m_nCount = 0;
};
