#include "../publish/PublishFixture.h"

#include "app/AppPaths.h"
#include "app/QuillmereFrm.h"

#include <wx/app.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <vector>

namespace
{
// The player fixture's first scene looks at its blue face at the initial view.
const unsigned char kFront[3] = {40, 80, 220};

// Screen rectangles of the top-level windows titled `title`, on the test's display.
std::vector<XRectangle> WindowsTitled(Display* display, const char* title)
{
    std::vector<XRectangle> found;
    std::function<void(Window)> walk = [&](Window window) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, window, &name) && name)
        {
            if (std::string(name) == title && XGetWindowAttributes(display, window, &attributes) &&
                attributes.map_state == IsViewable)
            {
                int x = 0, y = 0;
                Window child;
                XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y,
                                      &child);
                found.push_back({static_cast<short>(x), static_cast<short>(y),
                                 static_cast<unsigned short>(attributes.width),
                                 static_cast<unsigned short>(attributes.height)});
            }
            XFree(name);
        }
        Window root, parent;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count))
        {
            for (unsigned int i = 0; i < count; ++i)
                walk(children[i]);
            if (children)
                XFree(children);
        }
    };
    walk(DefaultRootWindow(display));
    return found;
}

// The share of the rectangle's pixels, as the screen shows them, near the colour.
double ShareOf(Display* display, const XRectangle& area, const unsigned char colour[3])
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                              area.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    long near = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int rgb[3] = {static_cast<int>((pixel & image->red_mask) >> 16),
                                static_cast<int>((pixel & image->green_mask) >> 8),
                                static_cast<int>(pixel & image->blue_mask)};
            if (std::abs(rgb[0] - colour[0]) <= 40 && std::abs(rgb[1] - colour[1]) <= 40 &&
                std::abs(rgb[2] - colour[2]) <= 40)
                ++near;
        }
    XDestroyImage(image);
    return static_cast<double>(near) / (static_cast<double>(area.width) * area.height);
}
} // namespace

class PreviewProgram : public TempDirTest
{
protected:
    // The page the Preview command writes for the player fixture (the HTML5 form).
    wxString WritePreview()
    {
        EXPECT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/player",
                                                 PathOf("Player")));
        QuillmereDoc* doc = m_framework.Open(PathOf("Player/Player.qm"));
        if (!doc)
            return wxString();
        ModalAnswerer answers;
        CPublishProgressDialog top("Preview", "Prepare for Preview...");
        CQMFile2ConfigFile writer;
        writer.m_pDoc = doc;
        writer.m_pProgress = &top;
        writer.m_strFolderSuffix = "_flash";
        EXPECT_EQ(writer.QM2Config(true), 0);
        return GetPreviewOutputDir() + doc->m_pPublishSettingModel->PopupFilenamePrefix +
               "_preview.html";
    }

    // Started as the Preview command starts it: the page's address as "file:///" and the path.
    static long Start(const wxString& page)
    {
        const wxString program = QuillmereFrm::GetPreviewProgram();
        const wxString url = "file:///" + page;
        const wchar_t* argv[] = {program.wc_str(), L"-width", L"800", L"-height", L"600",
                                 url.wc_str(), nullptr};
        return wxExecute(const_cast<wchar_t**>(argv), wxEXEC_ASYNC);
    }

    // Waits up to `seconds` for the preview window to show the fixture's first scene; the
    // most of its window that the scene's front face took.
    static double FirstSceneShare(Display* display, int seconds)
    {
        const wxLongLong until = wxGetLocalTimeMillis() + seconds * 1000;
        for (;;)
        {
            double share = 0;
            for (const XRectangle& area : WindowsTitled(display, "Quillmere Preview"))
                share = std::max(share, ShareOf(display, area, kFront));
            if (share >= 0.2 || wxGetLocalTimeMillis() >= until)
                return share;
            wxTheApp->Yield(true);
            wxMilliSleep(200);
        }
    }

    ProjectFramework m_framework;
};

// The preview program on the preview the Preview command writes (the HTML5 form): its web
// view, with no more leave to read files than any page from disk, shows the first scene.
TEST_F(PreviewProgram, ShowsThePreviewedTour)
{
    const wxString page = WritePreview();
    ASSERT_TRUE(wxFileExists(page)) << page;
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const long pid = Start(page);
    ASSERT_GT(pid, 0);
    const double share = FirstSceneShare(display, 60);
    wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
    XCloseDisplay(display);
    EXPECT_GE(share, 0.2) << "the preview window shows too little of the first scene";
}

// Started, as the Preview command starts it, before its page is written, the program shows
// the page once it is there (renamed into place whole, as the run writes it), not the
// missing page it found at first.
TEST_F(PreviewProgram, ShowsThePageWrittenAfterItStarted)
{
    const wxString page = WritePreview();
    ASSERT_TRUE(wxRenameFile(page, page + ".later"));
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const long pid = Start(page);
    ASSERT_GT(pid, 0);
    // Its window up, and time enough for a web view to have given up on the missing page.
    const wxLongLong until = wxGetLocalTimeMillis() + 60000;
    while (WindowsTitled(display, "Quillmere Preview").empty() && wxGetLocalTimeMillis() < until)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(50);
    }
    EXPECT_FALSE(WindowsTitled(display, "Quillmere Preview").empty()) << "no preview window";
    wxMilliSleep(3000);
    EXPECT_LT(FirstSceneShare(display, 0), 0.2) << "a scene before its page was there";
    ASSERT_TRUE(wxRenameFile(page + ".later", page));
    const double share = FirstSceneShare(display, 60);
    wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
    XCloseDisplay(display);
    EXPECT_GE(share, 0.2) << "the preview window shows too little of the first scene";
}
