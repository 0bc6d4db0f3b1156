/*
 * Registers the image page for creation by class name; CLibraryPage supplies its behaviour.
 */
#include "panels/CLibraryImagePage.h"

wxIMPLEMENT_DYNAMIC_CLASS(CLibraryImagePage, CLibraryPage);
