#pragma once

#include <wx/cmdproc.h>

#include <memory>

class CWidget;

// Replaces all editable properties of a widget with those of a changed copy. The
// command keeps clones of the widget as it was and of the copy; the copy stays the
// caller's.
class CModifyWidgetProCmd : public wxCommand
{
public:
    CModifyWidgetProCmd(CWidget* widget, CWidget* changed);
    ~CModifyWidgetProCmd() override;

    // Gives `target` the properties of `values` (same class) by the class's own
    // assignment, which also loads the pictures they name; false for a kind without one
    // (progress bar, popup window frame), which stays untouched.
    static bool Assign(CWidget& target, const CWidget& values);

    bool Do() override;
    bool Undo() override;

private:
    void Apply(const CWidget& values);

    CWidget* m_pWidget;
    std::unique_ptr<CWidget> m_pOld;
    std::unique_ptr<CWidget> m_pNew;
};
