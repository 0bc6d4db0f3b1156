#pragma once

#include "actions/ActionPageFixture.h"

#include <string>

class ModalAnswerer;
class wxCommandProcessor;
class wxFileDirPickerBase;
class wxTextCtrl;

// The sample tour in the shown main frame, with what a widget page test does to the
// page's fields and reads of the main window's history.
class WidgetPageFixture : public ActionPageFixture
{
protected:
    void SetUp() override;

    wxCommandProcessor& History() const;
    size_t Commands() const;
    // The field loses the focus, as when the user moves on.
    static void Leave(wxWindow* field);
    static void Type(wxTextCtrl* field, const wxString& text);
    // Chooses a file in the picker's dialog, as a user does.
    static void Browse(wxFileDirPickerBase* picker, const wxString& path);
    // Queues the choice of `path` in the next file dialog.
    static void ChooseFile(ModalAnswerer& answers, const wxString& path);
    // Presses the picker's browse button; `answers` must answer its dialog.
    static void Browse(wxFileDirPickerBase* picker, ModalAnswerer& answers);
    // A movie header of that frame size, and nothing more.
    static std::string MovieHeader(int width, int height);
    // Writes `bytes` to `path`, making its folder.
    static void WriteBytes(const wxString& path, const std::string& bytes);
};
