#pragma once

#include "actions/CBehavior.h"

// "Email to": opens the visitor's mail program with an address, a subject and a body.
class CEmailToBehavior : public CBehavior
{
public:
    CEmailToBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    // A mailTo block of XML as the call; line breaks of the body become %0d and %0a.
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    wxString Address = "someone@example.com";
    wxString Subject;
    wxString Body; // "%TOUR_URL%" stands for the tour's address
    bool IsDefault = true; // the dialog's blank-address choice
    bool IsBody = true;

protected:
    std::vector<Field> Fields() override;
};
