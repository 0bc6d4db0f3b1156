#pragma once

#include "model/qmObject.h"

#include <memory>
#include <vector>

class CMovie;

// The tour's movies, in order. Never empty: it starts with one default movie, and a
// stored set replaces that movie when it is read.
class CMovieSetModel : public qmObject
{
public:
    CMovieSetModel();
    ~CMovieSetModel() override;

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    size_t GetCount() const { return m_arrMovies.size(); }
    CMovie* GetMovie(size_t index) const { return m_arrMovies[index].get(); }

private:
    std::vector<std::unique_ptr<CMovie>> m_arrMovies;
};
