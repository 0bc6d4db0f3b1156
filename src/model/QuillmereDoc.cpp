#include "model/QuillmereDoc.h"

#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"

#include <wx/filename.h>
#include <wx/image.h>

wxIMPLEMENT_DYNAMIC_CLASS(QuillmereDoc, wxDocument);

QuillmereDoc::QuillmereDoc()
    : m_pLoadingWindowModel(std::make_unique<CLoadingWindowModel>()),
      m_pMainWindowModel(std::make_unique<CMainWindowModel>()),
      m_pPopupWindowSetModel(std::make_unique<CPopupWindowSetModel>()),
      m_pSceneSetModel(std::make_unique<CSceneSetModel>()),
      m_pGoogleMapModel(std::make_unique<CGoogleMapModel>()),
      m_pMapSetModel(std::make_unique<CMapSetModel>())
{
    SetCommandProcessor(m_pMainWindowModel->m_pCommandProcessor.get());
}

QuillmereDoc::~QuillmereDoc()
{
    // The processor belongs to a model; the toolkit would delete it otherwise.
    SetCommandProcessor(nullptr);
}

QuillmereDoc* QuillmereDoc::GetCurrent()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? wxDynamicCast(manager->GetCurrentDocument(), QuillmereDoc) : nullptr;
}

wxBitmap QuillmereDoc::GetImage(const wxString& path, unsigned long size) const
{
    if (path.empty())
        return wxNullBitmap;
    wxFileName file(path);
    if (file.IsRelative() && !m_strProjectDir.empty())
        file.MakeAbsolute(m_strProjectDir);
    if (!file.FileExists())
        return wxNullBitmap;
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(file.GetFullPath()))
            return wxNullBitmap;
    }
    if (size > 0 && static_cast<unsigned long>(image.GetHeight()) > size)
    {
        const int height = static_cast<int>(size);
        const int width = std::max(1, image.GetWidth() * height / image.GetHeight());
        image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    }
    return wxBitmap(image);
}

bool QuillmereDoc::GlobalHaveSpecifyTypeWidget(WidgetType type, int& index,
                                               CWidget** found) const
{
    std::vector<const CGraphDrawModel*> layers{m_pMainWindowModel->m_pGraphDrawModel.get()};
    for (const CScene* scene : m_pSceneSetModel->GetScenes())
        layers.push_back(scene->m_pGraphDrawModel.get());
    for (const CMap* map : m_pMapSetModel->GetMaps())
        layers.push_back(map->m_pGraphDrawModel.get());
    layers.push_back(m_pGoogleMapModel->m_pGraphDrawModel.get());
    for (const CPopupWindowModel* popup : m_pPopupWindowSetModel->m_arrPopupWindows)
        layers.push_back(popup->m_pGraphDrawModel.get());
    for (const CGraphDrawModel* layer : layers)
    {
        if (layer->HaveSpecifyTypeWidget(type, false, index, found))
            return true;
    }
    return false;
}
