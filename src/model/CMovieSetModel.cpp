/*
 * Owns the tour's movies and passes reading, writing and exporting on to each in turn. The
 * constructor and Read both leave at least one movie in the vector, so code that fetches the first
 * one can rely on it.
 */
#include "model/CMovieSetModel.h"

#include "model/CMovie.h"
#include "publish/PublishHelpers.h"

#include <wx/xml/xml.h>

CMovieSetModel::CMovieSetModel()
{
    m_arrMovies.push_back(std::make_unique<CMovie>());
}

// Defined here and not in the header, where CMovie is only declared: destroying the unique_ptr
// elements needs the complete type.
CMovieSetModel::~CMovieSetModel() = default;

bool CMovieSetModel::Read(const wxXmlNode* node)
{
    // The stored movies take the place of the default one, so saving and reopening a
    // project never grows the set; a set stored without movies keeps the default.
    std::vector<std::unique_ptr<CMovie>> movies;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != L"Movie")
            continue;
        auto movie = std::make_unique<CMovie>();
        movie->Read(child);
        movies.push_back(std::move(movie));
    }
    // The move destroys the former movies, so a pointer taken from GetMovie before must not be
    // used after a read that found movies.
    if (!movies.empty())
        m_arrMovies = std::move(movies);
    return true;
}

bool CMovieSetModel::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "MovieSet");
    for (size_t i = 0; i < m_arrMovies.size(); ++i)
    {
        // Position decides the number: stored indexes 0 and 2 become 0 and 1 in the file, and in
        // the movies themselves.
        m_arrMovies[i]->m_nIndex = static_cast<int>(i);
        m_arrMovies[i]->Write(node);
    }
    parent->AddChild(node);
    return true;
}

bool CMovieSetModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                            wxString outputDir, const wxString& name, const wxString& extra,
                            const wxSize& windowSize, SceneType sceneType)
{
    auto* set = new wxXmlNode(wxXML_ELEMENT_NODE, "MovieSet");
    std::unique_ptr<wxXmlNode> owner(set);
    const int count = static_cast<int>(m_arrMovies.size());
    bool ok = true;
    for (int k = 0; k < count; ++k)
    {
        // Two movies get the slices 0 to 33 and 33 to 66.
        ProgressSlice slice(progress, 100 * k / (count + 1), 100 * (k + 1) / (count + 1));
        // The call comes first, so each movie is exported even after an earlier one failed.
        ok = m_arrMovies[k]->Export(set, slice.Get(), outputDir, name, extra, windowSize,
                                    sceneType) &&
             ok;
    }
    parent->AddChild(owner.release());
    return ok;
}
