/*
 * Supplies the helpers with which the page tests drive the real actions page. SetUp looks up the
 * panel, page, view and button from the open sample project and then attaches an event recorder to
 * the project subject. Tests change the selection or add actions through the helpers, which use
 * the page's own entry points, and then compare the rows with the bound widget's list. The widget
 * helpers work on the layer the view currently shows.
 */
#include "ActionPageFixture.h"

#include "actions/CBaseActionPage.h"
#include "actions/CPropertyActionPanel.h"
#include "actions/MainTypeItemData.h"
#include "editor/ActionTypeText.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/docview.h>

#include <algorithm>

bool ActionEventRecorder::Saw(Event_Type event) const
{
    return std::find(m_events.begin(), m_events.end(), event) != m_events.end();
}

void ActionPageFixture::SetUp()
{
    PopupFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would use a frame that may not be there.
    if (HasFatalFailure())
        return;
    m_pPanel = m_pFrame->m_pPropertyActionPanel;
    m_pPage = m_pPanel->GetActionPage();
    m_pView = dynamic_cast<QuillmereView*>(m_pManager->GetCurrentView());
    ASSERT_NE(m_pView, nullptr);
    ASSERT_NE(m_pView->GetModel(), nullptr);
    m_pButton = Named("Next");
    ASSERT_NE(m_pButton, nullptr);
    // Attached last, so the recorder does not hear events sent while the fixture is being set up.
    Singleton<QMSubject>::Get()->Attach(&m_recorder);
}

void ActionPageFixture::TearDown()
{
    // Detached before the base tears down, so notifications from closing the project no longer
    // reach the recorder, which dies with the fixture.
    Singleton<QMSubject>::Get()->Detach(&m_recorder);
    PopupFixture::TearDown();
}

// Asks the view on each call instead of keeping the layer, so after a test gives the view another
// model the helpers below work on that one.
CGraphDrawModel& ActionPageFixture::Layer() const
{
    return *m_pView->GetModel();
}

// Returns the first widget with that name on the current layer, or null.
CWidget* ActionPageFixture::Named(const wxString& name) const
{
    for (CWidget* widget : Layer().m_arrWidgets)
    {
        if (widget->GetWidgetName() == name)
            return widget;
    }
    return nullptr;
}

CWidget* ActionPageFixture::Place(CWidget* widget)
{
    Layer().m_arrWidgets.push_back(widget);
    return widget;
}

void ActionPageFixture::Select(const std::vector<CWidget*>& widgets)
{
    // The selection must be in place before the notification, because the page reads it when the
    // event arrives and binds to a widget then.
    Layer().m_arrSelected.assign(widgets.begin(), widgets.end());
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
}

// Translates the type number into the category and name that the page works with. The result is
// the page's own: false, for instance, when the dialog is cancelled.
bool ActionPageFixture::Add(int type)
{
    return m_pPage->AddItemByType(GetTypeFromMainType(MainTypeOfAction(type)),
                                  ActionTypeToString(type), nullptr);
}

std::vector<std::string> ActionPageFixture::Rows() const
{
    std::vector<std::string> rows;
    const qm::wxTreeListCtrl* list = m_pPage->GetList();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = list->GetFirstChild(list->GetRootItem(), cookie); row.IsOk();
         row = list->GetNextChild(list->GetRootItem(), cookie))
        rows.push_back((list->GetItemText(row, 0) + "|" + list->GetItemText(row, 1)).ToStdString());
    return rows;
}

std::vector<std::string> ActionPageFixture::Names(const CWidget* widget)
{
    std::vector<std::string> names;
    for (const auto& behavior : widget->GetBehaviors())
        names.push_back(CBaseActionPage::DisplayName(*behavior).ToStdString());
    return names;
}

// Walks rows and actions side by side. The check inside the loop catches surplus rows before the
// list is indexed past its end, and the one after it catches missing rows.
void ActionPageFixture::ExpectRowsMatchActions() const
{
    const CBehaviorArray* list = m_pPage->GetBoundList();
    ASSERT_NE(list, nullptr);
    const qm::wxTreeListCtrl* tree = m_pPage->GetList();
    wxTreeItemIdValue cookie;
    size_t i = 0;
    for (wxTreeItemId row = tree->GetFirstChild(tree->GetRootItem(), cookie); row.IsOk();
         row = tree->GetNextChild(tree->GetRootItem(), cookie), ++i)
    {
        ASSERT_LT(i, list->size()) << "more rows than actions";
        const CBehavior& action = *(*list)[i];
        EXPECT_EQ(tree->GetItemText(row, 0), CBaseActionPage::DisplayName(action)) << "row " << i;
        // The row carries its category as item data, which must agree with the number derived from
        // the action's category text.
        const auto* data = dynamic_cast<const MainTypeItemData*>(tree->GetItemData(row));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_mainType, CBaseActionPage::GetTypeFromStr(action.Category));
    }
    EXPECT_EQ(i, list->size()) << "fewer rows than actions";
}

// Sends the click straight through the button's event handler, without a mouse. The button's
// enabled state is not consulted, so tests can also press one that has nothing to act on.
void ActionPageFixture::Press(int buttonId)
{
    wxCustomButton* button = m_pPage->GetButton(buttonId);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_CUSBUT, buttonId);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}
