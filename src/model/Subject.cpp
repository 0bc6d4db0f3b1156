/*
 * Keeps lists of observers and passes project, redraw and language events to them. Notify hands
 * Walk the call to make on an observer, together with the one to leave out, usually the sender.
 * Entries are shared pointers, so one taken off the list can outlive its removal during a walk.
 */
#include "model/Subject.h"

#include "model/Observer.h"
#include "model/Singleton.h"

#include <algorithm>

void Subject::Attach(Observer* observer)
{
    // Duplicates are not checked for: an observer attached twice has two entries, and Detach
    // removes one of them.
    m_entries.push_back(std::make_shared<Entry>(Entry{observer, false}));
}

Subject::Entries::iterator Subject::Find(Observer* observer)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [observer](const auto& e) { return e->m_pObserver == observer; });
}

void Subject::Detach(Observer* observer)
{
    auto it = Find(observer);
    if (it == m_entries.end())
        return;
    (*it)->m_bDetached = true; // a walk in progress still holds the entry
    m_entries.erase(it);
}

void Subject::MoveAfter(Observer* anchor, Observer* observer)
{
    auto moved = Find(observer);
    if (moved == m_entries.end() || Find(anchor) == m_entries.end())
        return;
    // This copy keeps the entry alive through the erase, and the anchor is looked up again
    // afterwards because erasing shifts the positions.
    const std::shared_ptr<Entry> entry = *moved;
    m_entries.erase(moved);
    m_entries.insert(Find(anchor) + 1, entry);
}

void QMSubject::Notify(Observer* except, Event_Type event)
{
    Walk(except, [event](Observer* o) { o->OnUpdate(event); });
}

void QMRedrawSubject::Notify(Observer* except, Event_Type event)
{
    Walk(except, [event](Observer* o) { o->OnUpdate(event); });
}

void LanguageSubject::Notify(Observer* except, Event_Type)
{
    Walk(except, [](Observer* o) { o->DynamicLang(); });
}

void NotifyProject(Observer* sender, Event_Type event)
{
    Singleton<QMSubject>::Get()->Notify(sender, event);
}

void AttachToProjectAndLanguage(Observer* observer)
{
    Singleton<LanguageSubject>::Get()->Attach(observer);
    Singleton<QMSubject>::Get()->Attach(observer);
}

void DetachFromProjectAndLanguage(Observer* observer)
{
    Singleton<LanguageSubject>::Get()->Detach(observer);
    Singleton<QMSubject>::Get()->Detach(observer);
}
