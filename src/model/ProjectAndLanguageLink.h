#pragma once

#include "model/Subject.h"

class Observer;

// An interface page's tie to the project's changes and the interface language: held as
// the page's member, it attaches the page as the page is built and detaches it as the
// page goes, so no page forgets either half.
class ProjectAndLanguageLink
{
public:
    explicit ProjectAndLanguageLink(Observer* observer) : m_pObserver(observer)
    {
        AttachToProjectAndLanguage(observer);
    }
    ~ProjectAndLanguageLink() { DetachFromProjectAndLanguage(m_pObserver); }
    ProjectAndLanguageLink(const ProjectAndLanguageLink&) = delete;
    ProjectAndLanguageLink& operator=(const ProjectAndLanguageLink&) = delete;

private:
    Observer* m_pObserver;
};
