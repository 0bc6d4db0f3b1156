#pragma once

#include "model/CGraphDrawModel.h"

#include <wx/cmdproc.h>

#include <array>
#include <vector>

// Records a perspective drag (one corner, or the whole quadrilateral) that the canvas has
// already applied: the corners of each widget before and after the gesture.
class CPerspWidgetCmd : public wxCommand
{
public:
    using Corners = std::array<wxPoint, 4>;

    // The corners of each widget as they are now.
    static std::vector<Corners> TakeCorners(const CGraphDrawModel::CWidgetArray& widgets);

    CPerspWidgetCmd(const CGraphDrawModel::CWidgetArray& widgets, std::vector<Corners> before);

    // Whether any corner moved during the gesture.
    bool HasChange() const { return m_before != m_after; }

    bool Do() override;
    bool Undo() override;

private:
    void Apply(const std::vector<Corners>& corners);

    CGraphDrawModel::CWidgetArray m_arrWidgets; // owned by their layer
    std::vector<Corners> m_before;
    std::vector<Corners> m_after;
};
