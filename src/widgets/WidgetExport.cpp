/*
 * Gives widgets shared steps for drawing mask-coloured bitmaps, storing themselves in the project
 * and publishing to the player. Project elements keep the plain rectangle and the editor's anchor
 * number, while player elements convert both through PlayerLocation and wxAnchor. Published files
 * take one path: ProjectContext extracts them to a staging place, then ArchiveUtilities packs
 * them, so the folder must exist before the copy and the copy before the zip. Functions that
 * return a wxXmlNode pointer leave it to the caller to attach or delete.
 */
#include "widgets/WidgetExport.h"

#include "actions/CBehavior.h"
#include "model/CWidget.h"
#include "model/ImageOps.h"
#include "model/ProjectContext.h"
#include "model/Tooltip.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "publish/CPublishProgressDialog.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

const wxColour g_clrMask(108, 109, 110, 0);

namespace
{
// The mask colour as paint: drawing with its zero alpha would leave the pixels unset.
wxColour MaskPaint()
{
    return wxColour(g_clrMask.Red(), g_clrMask.Green(), g_clrMask.Blue());
}
} // namespace

// The bitmap starts out entirely in the mask colour, so whatever is not drawn over becomes
// transparent once ApplyMask has run.
wxBitmap NewMaskBitmap(int width, int height)
{
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(MaskPaint()));
    dc.Clear();
    return bitmap;
}

void ApplyMask(wxBitmap& bitmap)
{
    // The mask is computed from the pixels as they are now, so drawing has to be finished first.
    // The bitmap takes ownership of the wxMask.
    bitmap.SetMask(new wxMask(bitmap, MaskPaint()));
}

void DrawHintPicture(wxBitmap& bitmap, const wxString& text, const wxColour& background,
                     const Tooltip& hint)
{
    if (!bitmap.IsOk())
        return;
    wxMemoryDC dc(bitmap);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetFont(TooltipFont(hint));
    dc.SetTextForeground(hint.m_clrText);
    // The rectangle reaches one pixel past each edge, so its black outline falls outside and only
    // the fill shows. A 100 x 20 bitmap gets a 102 x 22 rectangle starting at (-1, -1).
    dc.DrawRectangle(-1, -1, bitmap.GetWidth() + 2, bitmap.GetHeight() + 2);
    dc.DrawText(text, 0, 0);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.SelectObject(wxNullBitmap);
}

int PlayerLocation(int editorAnchor)
{
    // Only 3 to 8 are numbered differently for the player. 2 and 9 come back unchanged, while 5
    // goes through AnchorToPlayer.
    if (editorAnchor < 3 || editorAnchor > 8)
        return editorAnchor;
    return CWidget::AnchorToPlayer(editorAnchor);
}

wxXmlNode* NewProjectElement(const wxString& name, const CWidget& widget)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    const wxRect& rect = widget.GetNormalWidgetRect();
    node->AddChild(wxCreateNode("Index", widget.GetIndex()));
    node->AddChild(wxCreateNode("Name", widget.GetWidgetName()));
    node->AddChild(wxCreateNode("X", rect.x));
    node->AddChild(wxCreateNode("Y", rect.y));
    node->AddChild(wxCreateNode("Width", rect.width));
    node->AddChild(wxCreateNode("Height", rect.height));
    return node;
}

void NameColourPictures(const wxString& widgetName, const wxString& kind, wxString& normal,
                        wxString& over, wxString& down)
{
    const wxString name = CWidget::MakeSafeFileName(widgetName);
    wxString* pictures[3] = {&normal, &over, &down};
    // Numbers follow the order normal, over, down: widget "Spot" with kind "c" gives
    // "DImage/Spot_c1.png", "DImage/Spot_c2.png" and "DImage/Spot_c3.png".
    for (int i = 0; i < 3; ++i)
        *pictures[i] = wxString::Format("%s/%s_%s%d.png", "DImage", name, kind, i + 1);
}

bool SaveMarkerPicture(wxBitmap& bitmap, int alpha, const wxString& path)
{
    if (!bitmap.IsOk())
        return false;
    // The caller's own bitmap is changed, so saving the same bitmap twice would apply the opacity
    // twice.
    if (alpha != 100)
        ChangeBitmapOpacityNew(bitmap, alpha);
    return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

void AddPerspective(wxXmlNode* node, const CWidget& widget)
{
    node->AddChild(wxCreateNode("CanPersp", widget.m_bCanPersp));
    // GetPtPersp counts corners from 1, the array from 0; WritePoints gets them in corner order.
    const wxPoint corners[4] = {widget.GetPtPersp(1), widget.GetPtPersp(2),
                                widget.GetPtPersp(3), widget.GetPtPersp(4)};
    node->AddChild(CWidget::WritePoints(corners));
}

void AddActionsAndAnchor(wxXmlNode* node, const CWidget& widget)
{
    // BuildBehavior may return null, and then no actions child is written. The anchor below is
    // stored in the editor's numbering, unlike the "location" of AddPlayerIdentity.
    if (wxXmlNode* actions = widget.BuildBehavior())
        node->AddChild(actions);
    node->AddChild(wxCreateNode("Anchor", widget.m_nAnchor));
}

wxXmlNode* BuildItemList(const CThumbDataList& items, const wxString& element,
                         const wxString& itemElement, bool withView)
{
    auto* list = new wxXmlNode(wxXML_ELEMENT_NODE, element);
    for (const CThumbDataPtr& item : items)
    {
        // Null items are left out, so the element can hold fewer children than the list has
        // entries.
        if (item)
            list->AddChild(item->Write(itemElement, withView));
    }
    return list;
}

void ReadItemList(const wxXmlNode* node, const wxString& itemElement, CThumbDataList& items)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        // Skips text and comment nodes as well as elements of another name.
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != itemElement)
            continue;
        auto item = std::make_shared<CThumbData>();
        item->Read(child);
        // Items are appended to what the list already holds; a caller that wants a replacement has
        // to clear it first.
        items.push_back(item);
    }
}

wxXmlNode* BuildSceneNameSet(const wxArrayString& names)
{
    auto* set = new wxXmlNode(wxXML_ELEMENT_NODE, "SceneNameSet");
    for (const wxString& name : names)
        set->AddChild(wxCreateNode("SceneName", name));
    return set;
}

void ReadSceneNameSet(const wxXmlNode* node, wxArrayString& names)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == L"SceneName")
            names.Add(child->GetNodeContent());
    }
}

wxXmlNode* NewListenElement(const wxString& target, const wxString& type)
{
    auto* listen = new wxXmlNode(wxXML_ELEMENT_NODE, "listen");
    listen->AddChild(wxCreateNode("target", target));
    listen->AddChild(wxCreateNode("type", type));
    return listen;
}

wxXmlNode* NewPlayerElement(const wxString& className)
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, className);
    element->AddChild(wxCreateNode("className", className));
    return element;
}

void AddPlayerIdentity(wxXmlNode* element, const CWidget& widget)
{
    element->AddChild(wxCreateNode("name", widget.GetWidgetName()));
    element->AddChild(wxCreateNode("alpha", widget.m_nAlpha));
    element->AddChild(wxCreateNode("zOrder", widget.GetPriority()));
    // AddPlayerBounds derives its rectangle from this same location, so the two must keep using
    // PlayerLocation together.
    element->AddChild(wxCreateNode("location", PlayerLocation(widget.m_nAnchor)));
}

void AddPlayerBounds(wxXmlNode* element, const CWidget& widget)
{
    wxRect bounds = widget.GetNormalWidgetRect();
    const ProjectContext* project = ProjectContext::Current();
    const int location = PlayerLocation(widget.m_nAnchor);
    // The rectangle is converted to the anchor only when there is a main window to measure against
    // and the location is 0 to 8; otherwise the plain rectangle is written.
    if (project && project->HasMainWindow() && location >= 0 && location <= 8)
        bounds = wxAnchor(location, project->GetMainWindowSize(), bounds);
    element->AddChild(wxCreateNode("bounds", bounds, true));
}

// `down` comes before `over` here, while NameColourPictures and AddMarkerFiles take `over` first.
// All are strings, so the compiler does not notice a swap.
wxXmlNode* NewMarkerElement(const wxString& name, const CWidget& widget, bool online,
                            double lng, double lat, const wxString& normal,
                            const wxString& down, const wxString& over)
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    const wxRect& rect = widget.GetNormalWidgetRect();
    element->AddChild(wxCreateNode("Index", widget.GetIndex()));
    element->AddChild(wxCreateNode("Name", widget.GetWidgetName()));
    // An online marker stores longitude as X and latitude as Y; its width and height still come
    // from the widget's rectangle.
    if (online)
    {
        element->AddChild(wxCreateNode("X", lng));
        element->AddChild(wxCreateNode("Y", lat));
    }
    else
    {
        element->AddChild(wxCreateNode("X", rect.x));
        element->AddChild(wxCreateNode("Y", rect.y));
    }
    element->AddChild(wxCreateNode("Width", rect.width));
    element->AddChild(wxCreateNode("Height", rect.height));
    element->AddChild(wxCreateNode("NormalImage", normal));
    element->AddChild(wxCreateNode("MouseDownImage", down));
    element->AddChild(wxCreateNode("MouseOverImage", over));
    element->AddChild(CWidget::BuildTooltip(widget.m_tooltip));
    return element;
}

void AddMarkerFiles(wxArrayString& files, const CWidget& widget, const wxString& normal,
                    const wxString& over, const wxString& down)
{
    files.Add(normal);
    files.Add(over);
    files.Add(down);
    // Paths are added even when empty; StagePictures skips those.
    files.Add(widget.m_tooltip.m_strImage);
}

wxString ProjectFolder()
{
    const ProjectContext* project = ProjectContext::Current();
    if (!project || project->GetProjectDir().empty())
        return wxString();
    wxString folder = project->GetProjectDir();
    // Last() needs a non-empty string, which the check above ensures. The result is either empty
    // or ends in a separator, so a file name can be appended directly.
    if (!wxFileName::IsPathSeparator(folder.Last()))
        folder += "/";
    return folder;
}

bool EnsurePublishFolder(const wxString& folder)
{
    if (wxDirExists(folder))
        return true;
    // wxPATH_MKDIR_FULL also creates missing parent folders.
    if (wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
        return true;
    wxLogError("Cannot create the folder %s", folder);
    return false;
}

wxString PathExtension(const wxString& path)
{
    // "a/b.tar.gz" gives "gz". Without a dot AfterLast returns the whole string, so "readme" gives
    // "readme".
    return path.AfterLast('.');
}

wxString LastFolderName(const wxString& folder)
{
    wxString trimmed = folder;
    // With a trailing separator GetFullName would be empty. "tour/scene//" is trimmed to
    // "tour/scene" and gives "scene".
    while (!trimmed.empty() && wxFileName::IsPathSeparator(trimmed.Last()))
        trimmed.RemoveLast();
    return wxFileName(trimmed).GetFullName();
}

wxString ArchiveOf(const wxString& ownerFolder)
{
    // Expects a non-empty folder that ends in one separator: "out/scene/" gives "out/scene.zip".
    // Without the separator the last letter of the name would be lost.
    return ownerFolder.substr(0, ownerFolder.length() - 1) + ".zip";
}

wxString SafeEntryName(const wxString& path)
{
    // Such a path would point outside the folder the archive is unpacked to, so only its file name
    // is kept: "../a.png" gives "a.png", while "media/a.png" stays as it is.
    if (wxFileName(path).IsAbsolute() || path.Contains(".."))
        return wxFileName(path).GetFullName();
    return path;
}

void ExportBehaviors(CWidget& widget, wxXmlNode* element, CPublishProgressDialog* progress,
                     const wxString& outFolder, const wxString& tourName,
                     const wxString& ownerName, const wxSize& windowSize, int sceneType)
{
    CWidget::BehaviorList& behaviors = widget.GetBehaviors();
    const int count = static_cast<int>(behaviors.size());
    for (int i = 0; i < count; ++i)
    {
        // Dividing by count + 1 keeps a last share of the progress free. Three behaviours get 0 to
        // 25, 25 to 50 and 50 to 75.
        CPublishProgressDialog slice(progress, i * 100 / (count + 1),
                                     (i * 100 + 100) / (count + 1));
        behaviors[i]->Export(element, &slice, outFolder, tourName, ownerName, windowSize,
                             static_cast<SceneType>(sceneType));
    }
}

void PackProjectFile(const wxString& path, const wxString& entry, const wxString& outFolder,
                     const wxString& archive)
{
    EnsurePublishFolder(outFolder + "resources");
    // The staged name comes from the source path, while `entry` alone decides the name inside the
    // archive.
    const wxString staged = outFolder + "resources/" + wxFileName(path).GetFullName();
    wxHashMapString copies(100);
    copies[path] = staged;
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
    wxHashMapString entries(100);
    entries[entry] = staged;
    ArchiveUtilities::AddFilesToZip(entries, archive, 0);
    // Removed only after packing, since the archive entry is filled from this copy.
    if (wxFileExists(staged))
        wxRemoveFile(staged);
}

wxString WriteHintPicture(const Tooltip& hint, const wxString& drawnPath, const wxString& folder,
                          const std::function<bool(const wxString& path)>& draw)
{
    // A file left by an earlier publish is not this hint's picture.
    const auto fresh = [&folder](const wxString& path) {
        const wxString target = folder + wxFileName(path).GetFullName();
        // Success is judged below by whether the target exists, so an old file would make a failed
        // copy or drawing look like a good one.
        if (wxFileExists(target))
            wxRemoveFile(target);
        return target;
    };
    // The hint's own image has priority; when its copy does not arrive, the drawn picture is tried
    // instead.
    if (!hint.m_strImage.empty())
    {
        const wxString target = fresh(hint.m_strImage);
        wxHashMapString copies;
        copies[hint.m_strImage] = target;
        if (ProjectContext* project = ProjectContext::Current())
            project->ExtractZipFiles(copies);
        // The project path is returned, not the target. AddOwnerHint finds the copy again from the
        // file name.
        if (wxFileExists(target))
            return hint.m_strImage;
    }
    const wxString target = fresh(drawnPath);
    // Both a successful draw and a file on disk are required; an empty result means there is no
    // picture.
    return draw(target) && wxFileExists(target) ? drawnPath : wxString();
}

void AddOwnerHint(wxXmlNode* node, const Tooltip& hint, const wxString& drawnPath,
                  const wxString& ownerFolder, const wxString& prefix,
                  const std::function<bool(const wxString& path)>& draw)
{
    const wxString hintPath = WriteHintPicture(hint, drawnPath, ownerFolder, draw);
    if (hintPath.empty())
    {
        // The "hint" child is written even without a picture, with empty content.
        node->AddChild(wxCreateNode("hint", wxString()));
        return;
    }
    const wxString file = wxFileName(hintPath).GetFullName();
    wxHashMapString entries;
    // The entry keeps the relative path while the file on disk lies directly in the owner folder.
    // For "DImage/a.png" and "out/scene/", the file "out/scene/a.png" goes into "out/scene.zip" as
    // "DImage/a.png", and with prefix "p" the hint reads "p/a.png".
    entries[SafeEntryName(hintPath)] = ownerFolder + file;
    ArchiveUtilities::AddFilesToZip(entries, ArchiveOf(ownerFolder), 0);
    node->AddChild(wxCreateNode("hint", prefix + "/" + file));
}
