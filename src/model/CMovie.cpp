/*
 * Reads, writes and exports one movie of the tour. The project file holds its sound, loop flags
 * and time but no key frames: Export builds these from the scenes of the open project, so a change
 * to a scene's initial view reaches the next export without touching the movie. BuildFrameSet
 * walks the scenes and BuildFrame turns each one into an element.
 */
#include "model/CMovie.h"

#include "model/ModelReading.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/XmlNode.h"
#include "publish/PublishHelpers.h"

#include <wx/xml/xml.h>

#include <memory>

// Like the scene and map readers in form only: each item has its own set of elements.
bool CMovie::Read(const wxXmlNode* node)
{
    // The node must not be null. A member whose element is absent keeps its value, which in a new
    // movie means both loop flags are on and the time is 0.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"Index")
            ReadInt(child, m_nIndex);
        else if (name == L"Name")
            wxParseNode(child, m_strName, wxEmptyString);
        else if (name == L"Sound")
            wxParseNode(child, m_strSound, wxEmptyString);
        else if (name == L"IsSoundLoop")
            wxParseNode(child, m_bSoundLoop, true);
        else if (name == L"IsMovieLoop")
            wxParseNode(child, m_bMovieLoop, true);
        else if (name == L"Time")
            ReadInt(child, m_nTime);
    }
    return true;
}

bool CMovie::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "Movie");
    // Written as it stands; the movie set numbers its movies just before it calls this.
    node->AddChild(wxCreateNode("Index", m_nIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("Sound", m_strSound));
    node->AddChild(wxCreateNode("IsSoundLoop", m_bSoundLoop));
    node->AddChild(wxCreateNode("IsMovieLoop", m_bMovieLoop));
    node->AddChild(wxCreateNode("Time", m_nTime));
    parent->AddChild(node);
    return true;
}

// Produces XML only. The output folder, the names, the window size and the scene type play no
// part, hence the unnamed parameters.
bool CMovie::Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString,
                    const wxString&, const wxString&, const wxSize&, SceneType)
{
    ProgressSlice own(progress, 1, 100);
    auto* movie = new wxXmlNode(wxXML_ELEMENT_NODE, "Movie");
    // Owns the element while it is being filled; the parent receives it only once it is complete.
    std::unique_ptr<wxXmlNode> owner(movie);
    movie->AddChild(wxCreateNode("className", m_strName));
    movie->AddChild(wxCreateNode("name", m_strName));
    own.Update(20, wxEmptyString);
    movie->AddChild(wxCreateNode("alpha", m_strSound));
    movie->AddChild(wxCreateNode("time", m_nTime));
    own.Update(40, wxEmptyString);
    movie->AddChild(wxCreateNode("isLoop", m_bSoundLoop));
    movie->AddChild(wxCreateNode("soundLoop", m_bMovieLoop));
    own.Update(60, wxEmptyString);
    // The frames depend on the document and not on this movie, so two movies of one project get
    // the same set.
    BuildFrameSet(movie);
    own.Update(80, wxEmptyString);
    own.Update(100, wxEmptyString);
    parent->AddChild(owner.release());
    return true;
}

void CMovie::BuildFrameSet(wxXmlNode* movie)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // Without an open document or its scene set the movie goes out with no FrameSet at all; a
    // scene set without scenes gives an empty one.
    if (!doc || !doc->m_pSceneSetModel)
        return;
    auto* frames = new wxXmlNode(wxXML_ELEMENT_NODE, "FrameSet");
    int time = 0;
    for (const CScene* scene : doc->m_pSceneSetModel->GetScenes())
    {
        // The casts cut the fraction off toward zero: 12.9 becomes 12 and -3.7 becomes -3.
        BuildFrame(frames, scene->m_nSceneType, time, static_cast<int>(scene->m_dPanInit),
                   static_cast<int>(scene->m_dTiltInit), static_cast<int>(scene->m_dFovInit));
        // Three scenes get frames at 0, 10 and 20. The movie's own m_nTime has no influence on
        // this.
        time += 10;
    }
    movie->AddChild(frames);
}

// Needs no movie, as each value comes from the caller. The new element belongs to frames once it
// is added.
void CMovie::BuildFrame(wxXmlNode* frames, SceneType type, int time, int pan, int tilt, int fov)
{
    auto* frame = new wxXmlNode(wxXML_ELEMENT_NODE, "Frame");
    frame->AddChild(wxCreateNode("className", wxString("KeyFrame")));
    frame->AddChild(wxCreateNode("scene", static_cast<int>(type)));
    frame->AddChild(wxCreateNode("time", time));
    frame->AddChild(wxCreateNode("pan", pan));
    frame->AddChild(wxCreateNode("tilt", tilt));
    frame->AddChild(wxCreateNode("fov", fov));
    frame->AddChild(wxCreateNode("FrameDirection", wxString("ClockWise")));
    frames->AddChild(frame);
}
