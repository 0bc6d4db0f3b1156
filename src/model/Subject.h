#pragma once

#include "model/Types.h"

#include <memory>
#include <vector>

class Observer;

// Keeps the attached observers in attach order; attaching twice gives two entries.
// A notification walks a snapshot of the list, so observers may attach, detach or
// notify again from inside their handler; one detached during the walk is not called.
class Subject
{
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void Attach(Observer* observer);
    // Removes the first entry of this observer; an absent one is ignored.
    void Detach(Observer* observer);
    // Moves the first entry of `observer` to just after the first entry of `anchor`; nothing
    // happens when either is absent.
    void MoveAfter(Observer* anchor, Observer* observer);
    size_t GetCount() const { return m_entries.size(); }

    virtual void Notify(Observer* except, Event_Type event) = 0;

protected:
    ~Subject() = default;

    template <class Call>
    void Walk(Observer* except, Call call)
    {
        const std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
        for (const auto& entry : snapshot)
        {
            if (entry->m_bDetached || entry->m_pObserver == except)
                continue;
            call(entry->m_pObserver);
        }
    }

private:
    struct Entry
    {
        Observer* m_pObserver;
        bool m_bDetached;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    Entries::iterator Find(Observer* observer);

    Entries m_entries;
};

// Every change of the project, the editing state and the selection.
class QMSubject final : public Subject
{
public:
    void Notify(Observer* except, Event_Type event) override;
};

// Requests to redraw buttons.
class QMRedrawSubject final : public Subject
{
public:
    void Notify(Observer* except, Event_Type event) override;
};

// A change of the interface language: observers reload their texts.
class LanguageSubject final : public Subject
{
public:
    void Notify(Observer* except, Event_Type event) override;
};

// Tells every observer of the project but `sender` of the event.
void NotifyProject(Observer* sender, Event_Type event);

// An interface page follows the project's changes and the interface language from its
// construction to its destruction.
void AttachToProjectAndLanguage(Observer* observer);
void DetachFromProjectAndLanguage(Observer* observer);
