#include "wxWidgetsEx/wxAutoComboBox.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

class AutoComboBoxTest : public testing::Test
{
protected:
    AutoComboBoxTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "combo"))
    {
        const wxString items[] = {"Arial", "Arial Black", "Courier", "Times"};
        m_combo = new wxAutoComboBox(m_frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                     4, items);
        m_frame->Show();
    }
    ~AutoComboBoxTest() override { m_frame->Destroy(); }

    // Puts `typed` in the field with the caret after it and releases `key`; true when
    // the key was consumed by a completion rather than passed on.
    bool Type(const wxString& typed, int key)
    {
        m_combo->ChangeValue(typed);
        m_combo->SetInsertionPoint(typed.length());
        wxKeyEvent up(wxEVT_KEY_UP);
        up.m_keyCode = key;
        up.SetEventObject(m_combo);
        return m_combo->GetEventHandler()->ProcessEvent(up);
    }
    wxString Selected()
    {
        long from = 0, to = 0;
        m_combo->GetSelection(&from, &to);
        return m_combo->GetValue().Mid(from, to - from);
    }

    wxFrame* m_frame;
    wxAutoComboBox* m_combo;
};

TEST_F(AutoComboBoxTest, CompletesWithFirstItemAndSelectsTheTail)
{
    struct Case
    {
        const char* typed;
        const char* value;
        const char* tail;
    } cases[] = {
        {"ar", "Arial", "ial"},               // first in list order, not the longest
        {"arial b", "Arial Black", "lack"},
        {"ARI", "Arial", "al"},               // takes the item's letter case
        {"co", "Courier", "urier"},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(Type(c.typed, c.typed[strlen(c.typed) - 1])) << c.typed;
        EXPECT_EQ(m_combo->GetValue(), c.value) << c.typed;
        EXPECT_EQ(Selected(), c.tail) << c.typed;
    }
}

TEST_F(AutoComboBoxTest, LeavesUnmatchedTextAndEditingKeysAlone)
{
    EXPECT_FALSE(Type("arx", 'X'));
    EXPECT_EQ(m_combo->GetValue(), "arx");
    EXPECT_EQ(Selected(), "");

    for (int key : {int(WXK_BACK), int(WXK_LEFT), int(WXK_DELETE), int(WXK_RETURN), 127, 255})
    {
        EXPECT_FALSE(Type("ar", key)) << key;
        EXPECT_EQ(m_combo->GetValue(), "ar") << key;
    }

    // An empty prefix matches every item: the first one is chosen.
    Type("", ' ');
    EXPECT_EQ(m_combo->GetValue(), "Arial");
    EXPECT_EQ(m_combo->GetSelection(), 0);
}
