#pragma once

#include <wx/font.h>
#include <wx/string.h>

// Projects name faces of other desktops ("Arial", "Times New Roman", ...). Drawing maps a
// face this system lacks to an installed one of the same kind; the stored name never
// changes, so a project keeps its faces wherever it is opened.
class FontFaceMap
{
public:
    FontFaceMap() = delete;

    // `face` when it is installed, else an installed sans, serif or monospaced face in
    // its place; `face` again when none of those is installed either.
    static wxString InstalledFace(const wxString& face);
    // Text is drawn at most this large, taller than any screen: a project may store any
    // size, and the toolkit fails a check on one past two million points.
    static constexpr int LARGEST_POINT_SIZE = 1000;
    // A stored point size as text is drawn at.
    static int DrawnPointSize(int pointSize);
    // A font of the face (mapped as above) at the drawn size; the null font for a size
    // below 1.
    static wxFont MakeFont(const wxString& face, int pointSize, bool bold, bool italic,
                           bool underlined);
};
