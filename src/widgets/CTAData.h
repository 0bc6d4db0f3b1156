#pragma once

#include "model/qmObject.h"

#include <vector>

class CTextAreaCtrl;

// One item of a text area: the content shown for one scene or map (or the only item),
// either a picture or video of the project, or a text.
class CTAData : public qmObject
{
public:
    CTAData() = default;
    CTAData(const CTAData& other);
    CTAData& operator=(const CTAData& other);
    ~CTAData() override = default;

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    // Items publish through their text area (the overload below); this one adds nothing.
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outFolder,
                const wxString& tourName, const wxString& ownerName, const wxSize& windowSize,
                SceneType sceneType) override;
    // Appends the item's "BoxItem" to the text area's player element, staging its file
    // (a text is rendered to a picture first) for the source the items are keyed to.
    bool Export(wxXmlNode* parent, const wxString& source, CPublishProgressDialog* progress,
                const wxString& outFolder, const wxString& tourName, int index,
                CTextAreaCtrl* owner);

    bool operator==(const CTAData& other) const;
    bool operator!=(const CTAData& other) const { return !(*this == other); }

    wxString m_strImgName;   // the scene or map the item belongs to
    wxString m_strImgPath;   // project-relative picture or ".flv" video; empty for a text
    wxString m_strTextValue; // shown in preference to the picture when both are set
};

using CTADataArray = std::vector<CTAData>;
