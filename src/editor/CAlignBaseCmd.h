#pragma once

#include "model/CWidgetArray.h"

#include <wx/cmdproc.h>
#include <wx/gdicmn.h>

#include <vector>

class CGraphDrawModel;

// The frame of the alignment and spacing commands: the selection when the command was
// made, the one coordinate (x, or y when `vertical`) each command changes as it was then,
// and a reference computed once. Do places each widget by the member's rule; Undo gives
// each its saved coordinate back; other values stay as they are now.
class CAlignBaseCmd : public wxCommand
{
public:
    bool Do() override;
    bool Undo() override;

    // -1, 0 or +1 as a's left (top) edge lies before, on or after b's.
    static int WidgetArrayLeftCmpFunc(CWidget* a, CWidget* b);
    static int WidgetArrayTopCmpFunc(CWidget* a, CWidget* b);

protected:
    CAlignBaseCmd(CGraphDrawModel* layer, bool vertical);

    // The widget's changed coordinate; `running` starts at the first widget's coordinate
    // and is the members' to advance.
    virtual int Target(const wxRect& rect, int& running) const = 0;

    int Coord(const wxRect& rect) const { return m_bVertical ? rect.y : rect.x; }
    int Extent(const wxRect& rect) const { return m_bVertical ? rect.height : rect.width; }
    // Smallest coordinate and largest far edge over the widgets.
    int Lowest() const;
    int Highest() const;
    // Saves each widget's coordinate in the list's order.
    void SaveCoords();
    // For the spacing members: sorts the widgets by `compare`, saves their coordinates
    // and makes the reference the gap that spreads them evenly (negative when they
    // overlap more than they are spread). Needs two widgets at least.
    void PrepareSpacing(int (*compare)(CWidget*, CWidget*));
    // The spacing rule: each widget at the running position, which then grows by the gap
    // and the widget's extent.
    int SpacedTarget(const wxRect& rect, int& running) const;

    CGraphDrawModel* m_pModel;
    CWidgetArray m_arrWidgets;
    std::vector<int> m_arrSaved;
    int m_nReference;

private:
    void SetCoord(CWidget* widget, int value) const;

    bool m_bVertical;
};
