/*
 * Makes panes through the web module's entry, looked up once; a failed lookup is kept too, so
 * later calls also give null.
 */
#include "PanoGLView/WebPane.h"

#include "prefs/ProgramModule.h"

std::unique_ptr<WebPane> WebPane::Create(wxWindow* parent, Handlers handlers)
{
    static const auto maker = reinterpret_cast<WebPaneMaker>(
        LoadProgramModuleEntry("quillmere_web.so", kWebPaneMakerName, "Web views are"));
    if (!maker)
        return nullptr;
    return std::unique_ptr<WebPane>(maker(parent, std::move(handlers)));
}
