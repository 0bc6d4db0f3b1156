/*
 * Registers the sound page for creation by class name; CLibraryPage supplies its behaviour.
 */
#include "panels/CLibraryAudioPage.h"

wxIMPLEMENT_DYNAMIC_CLASS(CLibraryAudioPage, CLibraryPage);
