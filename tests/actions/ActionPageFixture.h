#pragma once

#include "PopupFixture.h"

#include "actions/CBehavior.h"
#include "model/Observer.h"

#include <string>
#include <vector>

class CBaseActionPage;
class CGraphDrawModel;
class CPropertyActionPanel;
class CWidget;
class QuillmereView;

// Every notification of the project subject, in order.
class ActionEventRecorder : public QMObserver
{
public:
    void OnUpdate(Event_Type event) override { m_events.push_back(event); }
    bool Saw(Event_Type event) const;

    std::vector<int> m_events;
};

// The sample tour in the main frame, whose action panel holds the real actions page; the
// main window's button "Next" and text "Text0" are at hand.
class ActionPageFixture : public PopupFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    CGraphDrawModel& Layer() const;
    CWidget* Named(const wxString& name) const;
    // Puts a widget on the main window; the layer owns it.
    CWidget* Place(CWidget* widget);
    // Selects these widgets on the canvas, as a click does.
    void Select(const std::vector<CWidget*>& widgets);
    // Adds action type 0..32 as the catalogue, the menu and the add-action dialog do.
    bool Add(int type);
    // Each row as "Event|Action description".
    std::vector<std::string> Rows() const;
    // The names the widget's actions answer to, in order.
    static std::vector<std::string> Names(const CWidget* widget);
    // Row i shows action i of the bound list, with its category's number.
    void ExpectRowsMatchActions() const;
    void Press(int buttonId);

    CPropertyActionPanel* m_pPanel = nullptr;
    CBaseActionPage* m_pPage = nullptr;
    QuillmereView* m_pView = nullptr;
    CWidget* m_pButton = nullptr;
    ActionEventRecorder m_recorder;
};
