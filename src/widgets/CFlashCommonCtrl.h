#pragma once

#include "model/CThumbData.h"
#include "model/CWidget.h"

#include <wx/arrstr.h>

#include <memory>

class wxXmlNode;

// Names of the five Flash modules.
extern const char* const const_SpeedControllerCtrlName;
extern const char* const const_SoundCtrlName;
extern const char* const const_CompassCtrlName;
extern const char* const const_EffectCtrlName;
extern const char* const const_3DSModelCtrlName;

// What the five Flash modules share: the module table, the module and texture files, the
// scene names and compass entries, the project element and the canvas frame. The module
// property page edits a plain CFlashCommonCtrl as its scratch copy.
class CFlashCommonCtrl : public CWidget
{
public:
    // One row of the module table.
    struct Module
    {
        int m_nType;
        const char* m_pszName;        // default name and display name
        wxSize m_size;                // default size
        const char* m_pszFile;        // module file in the main window folder
        const char* m_pszElement;     // project element
    };
    // The row of a module type; null for a type that is no module.
    static const Module* FindModule(int type);

    CFlashCommonCtrl();
    CFlashCommonCtrl(const CFlashCommonCtrl& other);
    CFlashCommonCtrl& operator=(const CFlashCommonCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();

    void Initialize(const CFlashCommonCtrl& other, bool unused);
    bool operator==(const CFlashCommonCtrl& other) const;
    bool operator!=(const CFlashCommonCtrl& other) const { return !(*this == other); }

    // Applies the module table: type, name, size, files and resizing; with an open project
    // the module's files are copied into it and the movie's size is taken.
    void SetCommonCtrlType(int type);
    // Takes the movie's frame size (not for the 3D model); an empty path or an unreadable
    // movie gives back the rectangle from before.
    void SetFlashFile(const wxString& file);
    // The module type's display name as stored and published, untranslated.
    wxString GetModuleName() const;

    void ReadCompassData(const wxXmlNode* node);
    wxXmlNode* BuildCompassData() const;

    const wxString& GetFlashFile() const { return m_strFlashFile; }
    const wxRect& GetSavedRect() const { return m_rcSaved; }

    bool m_bContentChanged; // set by the module page once its content dialog is confirmed
    wxString m_strImageFile; // the 3D model's texture
    int m_nCellWidth;
    int m_nCellHeight;
    wxArrayString m_arrSceneNames;
    // Shared with copies; compared by identity.
    CThumbDataList m_compassData;

protected:
    // The node of a module that writes one: class, name, alpha, z-order, location and
    // bounds, the module's files copied under ownerFolder's "resources" and the file
    // child `fileKey` (with the 3D model's texture after it).
    std::unique_ptr<wxXmlNode> BuildModuleNode(CPublishProgressDialog& progress,
                                               const wxString& className, const wxString& name,
                                               const wxString& ownerFolder, const char* fileKey);
    // The node of a module that publishes no actions: BuildModuleNode's node with
    // "inScene" false, appended to parent.
    void ExportPlainModule(wxXmlNode* parent, CPublishProgressDialog* progress,
                           const wxString& className, const wxString& name,
                           const wxString& ownerFolder);

private:
    wxRect m_rcSaved;
    wxString m_strFlashFile;

    wxDECLARE_DYNAMIC_CLASS(CFlashCommonCtrl);
};
