#include "app/ShortcutKey.h"

#include <gtk/gtk.h>

bool CommandCameFromShortcut()
{
    // The toolkit's menu command carries no trace of what started it; the event that
    // the desktop is delivering does.
    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return false;
    GdkModifierType state = GdkModifierType(0);
    const bool chord = gdk_event_get_event_type(event) == GDK_KEY_PRESS &&
                       gdk_event_get_state(event, &state) && (state & GDK_CONTROL_MASK);
    gdk_event_free(event);
    return chord;
}
