/*
 * Program entry point: the wxWidgets macro makes the QuillmereApp object and runs it.
 */
#include "app/QuillmereApp.h"

wxIMPLEMENT_APP(QuillmereApp);
