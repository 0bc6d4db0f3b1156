#pragma once

#include "model/Types.h"

class CGoogleMapCtrl;
class CGraphDrawModel;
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
// The online-map editor while it edits `layer`, else null: the commands keep its page in
// step with the widgets they take out of or put into the layer.
CGoogleMapCtrl* OnlineMapEditor(const CGraphDrawModel* layer);
} // namespace CommandSupport
