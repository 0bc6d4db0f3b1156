/*
 * Registers the component page for creation by class name; CLibraryPage supplies its behaviour.
 */
#include "panels/CLibraryWidgetPage.h"

wxIMPLEMENT_DYNAMIC_CLASS(CLibraryWidgetPage, CLibraryPage);
