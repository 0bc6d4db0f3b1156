#pragma once

#include "model/Types.h"

class QuillmereDoc;

// What the editing commands share: the project they act in and how they announce a change.
namespace CommandSupport
{
// Tells every observer, none excepted.
void NotifyAll(Event_Type event);
// The current project, or null.
QuillmereDoc* CurrentDoc();
// Whether there is a current project and a current editing view, which the commands
// that take widgets out of or into a layer need.
bool HasDocAndView();
} // namespace CommandSupport
