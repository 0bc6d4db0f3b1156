#pragma once

#include "model/qmModel.h"

// The online map: only its widget list, whose hotspots and radars are marked as placed
// on the online map page.
class CGoogleMapModel : public qmModel
{
public:
    CGoogleMapModel();

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    bool m_bExport = false; // HTML5 tour: set by the publisher before the export; not stored
};
