#pragma once

#include "model/CWidget.h"
#include "model/Observer.h"

#include <wx/arrstr.h>

// A Flash movie that shows a strip of scene thumbnails on a window: the movie, the size of
// one thumbnail cell and the scenes to show, by name. Every change of the scene list
// resets the choice to all scenes.
class CFlashThumbonailCtrl : public CWidget, public QMObserver
{
public:
    CFlashThumbonailCtrl();
    CFlashThumbonailCtrl(const CFlashThumbonailCtrl& other);
    ~CFlashThumbonailCtrl() override;
    CFlashThumbonailCtrl& operator=(const CFlashThumbonailCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    std::unique_ptr<CWidget> Create(const wxPoint& point) override;

    void OnUpdate(Event_Type event) override;

    void Initialize(const CFlashThumbonailCtrl& other, bool unused);
    bool operator==(const CFlashThumbonailCtrl& other) const;
    bool operator!=(const CFlashThumbonailCtrl& other) const { return !(*this == other); }

    // Takes the movie's frame size; an empty path or an unreadable movie gives back the
    // rectangle from before.
    void SetFlashFile(const wxString& file);
    const wxString& GetFlashFile() const { return m_strFlashFile; }
    // The names of all scenes of the open project, in scene order.
    void LoadAllScene();

    static int m_nCount;

    int m_nCellWidth;
    int m_nCellHeight;
    wxArrayString m_arrSceneNames;

private:
    // One "BoxItem" for the scene at `position`; false, with a log line, when its picture
    // cannot be made.
    bool ExportItem(wxXmlNode* thumbnail, size_t position, const wxString& sceneName,
                    const wxString& imagePath, const wxBitmap& preview,
                    const wxString& ownerFolder, const wxString& passOn);

    wxRect m_rcSaved;
    wxString m_strFlashFile;

    wxDECLARE_DYNAMIC_CLASS(CFlashThumbonailCtrl);
};
