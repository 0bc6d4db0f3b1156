#pragma once

#include "model/Types.h"

// Receives notifications from a subject; attaches itself and detaches in its destructor.
class Observer
{
public:
    virtual void DynamicLang() = 0;
    virtual void OnUpdate(Event_Type event) = 0;

protected:
    ~Observer() = default;
};

// Observer that has no interface texts of its own to follow the language.
class QMObserver : public Observer
{
public:
    void DynamicLang() override {}

protected:
    ~QMObserver() = default;
};

// Observer of redraw requests (the button widget).
class QMRedrawObserver : public Observer
{
public:
    void DynamicLang() override {}

protected:
    ~QMRedrawObserver() = default;
};
