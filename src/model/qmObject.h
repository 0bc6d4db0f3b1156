#pragma once

#include "model/Types.h"

#include <wx/dialog.h>

class wxXmlNode;
class CPublishProgressDialog;

// Declares, inside a stored class, its project element read and written and its part of
// the player configuration.
#define QM_DECLARE_OBJECT_OVERRIDES()                                                      \
    bool Read(const wxXmlNode* node) override;                                            \
    bool Write(wxXmlNode* parent) override;                                               \
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,  \
                const wxString& name, const wxString& extra, const wxSize& windowSize,    \
                SceneType sceneType) override

// Root of everything stored in the project or preferences file and published to the
// player. Default-constructed from the dialog class, so it never has a native window;
// the dialog base supplies run-time class information.
class qmObject : public wxDialog
{
public:
    qmObject() = default;

    virtual bool Read(const wxXmlNode* node) = 0;
    virtual bool Write(wxXmlNode* node) = 0;
    // Adds this object's part of the player configuration under `parent`. The strings,
    // the window size and the scene type are handed down unchanged by containers.
    virtual bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                        const wxString& name, const wxString& extra, const wxSize& windowSize,
                        SceneType sceneType) = 0;
};
