#pragma once

#include "actions/CBehavior.h"

// "Execute script": runs the author's own script in the tour's page.
class CExecuteScriptBehavior : public CBehavior
{
public:
    CExecuteScriptBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    // The script goes into the call as it stands: it is the author's code, not data.
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    wxString Script;

protected:
    std::vector<Field> Fields() override;
};
