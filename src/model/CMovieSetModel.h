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

    QM_DECLARE_OBJECT_OVERRIDES();

    size_t GetCount() const { return m_arrMovies.size(); }
    CMovie* GetMovie(size_t index) const { return m_arrMovies[index].get(); }

private:
    std::vector<std::unique_ptr<CMovie>> m_arrMovies;
};
