#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"
#include "model/Singleton.h"
#include "model/Subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class Recorder final : public Observer
{
public:
    Recorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log)
    {
    }
    void DynamicLang() override { m_log.push_back(m_name + ":lang"); }
    void OnUpdate(Event_Type event) override
    {
        m_log.push_back(m_name + ":" + std::to_string(event));
        if (m_onUpdate)
            m_onUpdate();
    }

    std::function<void()> m_onUpdate;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

using Log = std::vector<std::string>;
} // namespace

TEST(Subject, NotifyReachesAllButTheSenderInAttachOrder)
{
    Log log;
    QMSubject subject;
    Recorder a("a", log), b("b", log), c("c", log);
    subject.Attach(&a);
    subject.Attach(&b);
    subject.Attach(&c);

    subject.Notify(nullptr, EVENT_WIDGET_CHANGED);
    EXPECT_EQ(log, (Log{"a:25", "b:25", "c:25"}));

    log.clear();
    subject.Notify(&b, EVENT_SELECTION_CHANGED);
    EXPECT_EQ(log, (Log{"a:24", "c:24"}));
}

TEST(Subject, MoveAfterPlacesAnObserverBehindItsAnchor)
{
    Log log;
    QMSubject subject;
    Recorder a("a", log), b("b", log), c("c", log), absent("x", log);
    subject.Attach(&a);
    subject.Attach(&b);
    subject.Attach(&c);
    subject.MoveAfter(&a, &c);
    subject.MoveAfter(&absent, &a);
    subject.MoveAfter(&a, &absent);
    subject.Notify(nullptr, EVENT_WIDGET_CHANGED);
    EXPECT_EQ(log, (Log{"a:25", "c:25", "b:25"}));

    // Moved while a walk is under way: the walk keeps its order, the next one has the new.
    log.clear();
    Recorder mover("m", log);
    mover.m_onUpdate = [&] { subject.MoveAfter(&a, &b); };
    subject.Attach(&mover);
    subject.MoveAfter(&a, &mover);
    subject.Notify(nullptr, EVENT_WIDGET_CHANGED);
    EXPECT_EQ(log, (Log{"a:25", "m:25", "c:25", "b:25"}));
    log.clear();
    subject.Detach(&mover);
    subject.Notify(nullptr, EVENT_WIDGET_CHANGED);
    EXPECT_EQ(log, (Log{"a:25", "b:25", "c:25"}));
}

TEST(Subject, DuplicatesAreCalledTwiceAndRemovedOneAtATime)
{
    Log log;
    QMRedrawSubject subject;
    Recorder a("a", log);
    subject.Attach(&a);
    subject.Attach(&a);
    subject.Notify(nullptr, EVENT_REDRAW_BUTTONS);
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    subject.Detach(&a);
    subject.Notify(nullptr, EVENT_REDRAW_BUTTONS);
    EXPECT_EQ(log, (Log{"a:26"}));

    subject.Detach(&a);
    subject.Detach(&a); // absent: ignored
    subject.Notify(nullptr, EVENT_REDRAW_BUTTONS);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Subject, LanguageSubjectReloadsTexts)
{
    Log log;
    LanguageSubject subject;
    Recorder a("a", log);
    subject.Attach(&a);
    subject.Notify(nullptr, EVENT_NEW_PROJECT);
    EXPECT_EQ(log, (Log{"a:lang"}));
}

TEST(Subject, ChangesDuringANotificationAreSafe)
{
    Log log;
    QMSubject subject;
    Recorder a("a", log), b("b", log), c("c", log), late("late", log);

    // a removes itself and c, attaches a newcomer, and notifies again once.
    bool again = true;
    a.m_onUpdate = [&] {
        subject.Detach(&a);
        subject.Detach(&c);
        subject.Attach(&late);
        if (again)
        {
            again = false;
            subject.Notify(nullptr, EVENT_WIDGET_CREATED);
        }
    };
    subject.Attach(&a);
    subject.Attach(&b);
    subject.Attach(&c);

    subject.Notify(nullptr, EVENT_WIDGET_CHANGED);
    // The inner notification sees the list as a left it; the outer walk skips the removed c
    // and does not reach observers attached after it started.
    EXPECT_EQ(log, (Log{"a:25", "b:27", "late:27", "b:25"}));
    EXPECT_EQ(subject.GetCount(), 2u); // b and late
}

TEST(Singleton, GetCreatesOnceAndFreeResets)
{
    Singleton<LanguageSubject>::Free(); // never created in this test: does nothing
    LanguageSubject* first = Singleton<LanguageSubject>::Get();
    EXPECT_EQ(first, Singleton<LanguageSubject>::Get());

    Log log;
    Recorder a("a", log);
    first->Attach(&a);
    Singleton<LanguageSubject>::Free(); // frees the subject, never its observers
    LanguageSubject* fresh = Singleton<LanguageSubject>::Get();
    EXPECT_EQ(fresh->GetCount(), 0u);
    fresh->Notify(nullptr, EVENT_NEW_PROJECT);
    EXPECT_TRUE(log.empty());
    Singleton<LanguageSubject>::Free();
}

// A page's link attaches it to both subjects for exactly its own life; a notification of
// the project passes over the sender.
TEST(ProjectAndLanguageLink, HearsBothSubjectsWhileItLives)
{
    QMSubject& project = *Singleton<QMSubject>::Get();
    LanguageSubject& language = *Singleton<LanguageSubject>::Get();
    const size_t projectBefore = project.GetCount();
    const size_t languageBefore = language.GetCount();
    Log log;
    {
        Recorder page("page", log), sender("sender", log);
        ProjectAndLanguageLink pageLink(&page);
        ProjectAndLanguageLink senderLink(&sender);
        NotifyProject(&sender, EVENT_WIDGET_CHANGED);
        language.Notify(nullptr, EVENT_NEW_PROJECT);
        EXPECT_EQ(log, (Log{"page:25", "page:lang", "sender:lang"}));
    }
    // Both are gone from both subjects: nothing reaches them once freed.
    EXPECT_EQ(project.GetCount(), projectBefore);
    EXPECT_EQ(language.GetCount(), languageBefore);
}
