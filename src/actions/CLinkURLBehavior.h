#pragma once

#include "actions/CBehavior.h"

// "Link URL": opens a web page, or a page of the project that publishing copies into the
// tour.
class CLinkURLBehavior : public CBehavior
{
public:
    CLinkURLBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    // A local page is copied into the tour's "sounds" folder and linked there; only a
    // page inside the project folder is read, and nothing is published without a project.
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    // Whether URL names a page file rather than a web address: no http or https scheme
    // and the extension "htm" or "html".
    bool IsLocalPage() const;
    // The local page's path relative to the open project's folder, in the file's form;
    // empty when URL is no local page or names a file outside that folder.
    wxString ProjectPage() const;

    wxString URL = "http://";
    wxString Target = "_blank"; // "_blank", "_self", "_parent", "_top" or a frame's name
    bool IsFrame = false;       // Target is a frame name the user typed

protected:
    std::vector<Field> Fields() override;
};
