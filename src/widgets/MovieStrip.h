#pragma once

#include "model/ModelReading.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/xml/xml.h>

// What the widgets that show a strip of scene cells from a Flash movie share: the movie
// (GetFlashFile, SetFlashFile), the cell size (m_nCellWidth, m_nCellHeight) and the scenes
// to show by name (m_arrSceneNames). Each strip keeps them as its own members.

// Copies the strip's cell size, scene names, resizing and anchor.
template <class Strip>
void CopyMovieStrip(Strip& to, const Strip& from)
{
    to.m_arrSceneNames = from.m_arrSceneNames;
    to.m_nCellWidth = from.m_nCellWidth;
    to.m_nCellHeight = from.m_nCellHeight;
    to.m_bResizable = from.m_bResizable;
    to.m_nAnchor = from.m_nAnchor;
}

// Equal rectangle, name, movie, cell size, scene names and anchor.
template <class Strip>
bool SameMovieStrip(const Strip& a, const Strip& b)
{
    return a.GetNormalWidgetRect() == b.GetNormalWidgetRect() &&
           a.GetWidgetName() == b.GetWidgetName() && a.GetFlashFile() == b.GetFlashFile() &&
           a.m_nCellWidth == b.m_nCellWidth && a.m_nCellHeight == b.m_nCellHeight &&
           a.m_arrSceneNames == b.m_arrSceneNames && a.m_nAnchor == b.m_nAnchor;
}

// "CellWidth", "CellHeight", "SceneNameSet", then the actions and "Anchor".
template <class Strip>
void AddMovieStripCells(wxXmlNode* node, const Strip& strip)
{
    node->AddChild(wxCreateNode("CellWidth", strip.m_nCellWidth));
    node->AddChild(wxCreateNode("CellHeight", strip.m_nCellHeight));
    node->AddChild(BuildSceneNameSet(strip.m_arrSceneNames));
    AddActionsAndAnchor(node, strip);
}

// Reads one of the children the strips store ("FlashFile", "CellWidth", "CellHeight",
// "SceneNameSet") and ReadActionsAndAnchor's; false for any other.
template <class Strip>
bool ReadMovieStripChild(Strip& strip, wxXmlNode* child, const wxString& name)
{
    if (name == L"FlashFile")
    {
        const wxString path = child->GetNodeContent();
        if (!path.empty())
            strip.SetFlashFile(path);
    }
    else if (name == L"CellWidth")
        strip.m_nCellWidth = ReadInt(child);
    else if (name == L"CellHeight")
        strip.m_nCellHeight = ReadInt(child);
    else if (name == L"SceneNameSet")
    {
        // The stored choice replaces the names the constructor found: a reopened project
        // would otherwise collect duplicates.
        strip.m_arrSceneNames.clear();
        ReadSceneNameSet(child, strip.m_arrSceneNames);
    }
    else
        return ReadActionsAndAnchor(strip, child, name);
    return true;
}
