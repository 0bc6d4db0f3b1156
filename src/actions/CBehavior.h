#pragma once

#include "model/qmObject.h"

#include <memory>

// Base of the actions a widget owns. Until the action kinds carry their own keys, an
// action keeps the element it was read from and writes it back unchanged.
class CBehavior : public qmObject
{
public:
    CBehavior(const wxString& element, const wxString& typeLabel);
    ~CBehavior() override;

    virtual std::unique_ptr<CBehavior> Clone() const;

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    bool operator==(const CBehavior& other) const;
    bool operator!=(const CBehavior& other) const { return !(*this == other); }

    const wxString& GetElementName() const { return m_strElement; }
    const wxString& GetTypeLabel() const { return m_strTypeLabel; }
    int GetIndex() const { return m_nIndex; }

protected:
    CBehavior(const CBehavior& other);

    // The text of the kept element's child `key`; empty when there is none.
    wxString GetKeptValue(const wxString& key) const;
    // Gives the kept element's child `key` the text `value`, adding the child if missing.
    void SetKeptValue(const wxString& key, const wxString& value);

private:
    wxXmlNode* NewElement() const;

    wxString m_strElement;
    wxString m_strTypeLabel; // in the interface language of the moment it was made
    int m_nIndex;
    std::unique_ptr<wxXmlNode> m_pStored; // the element as read, written back as it was
};
