#pragma once

class CWidgetArray;

// The selected widgets of the layer that the current editing view edits, in selection
// order; null without such a view.
const CWidgetArray* EditedSelection();
