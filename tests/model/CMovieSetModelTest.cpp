/*
 * Checks that a set of movies survives saving and reopening with the same movies and the same
 * text. A new set already holds one default movie; Read replaces it when the XML has Movie
 * elements and keeps it when there are none. The tests compare whole output strings, so element
 * order and default values are covered as well.
 */
#include "model/CMovie.h"
#include "model/CMovieSetModel.h"
#include "model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// What an untouched movie writes: both loop flags on, time 0, and empty elements for the name and
// the sound.
const char* const DEFAULT_MOVIE = "<Movie><Index>0</Index><Name/><Sound/>"
                                  "<IsSoundLoop>true</IsSoundLoop><IsMovieLoop>true</IsMovieLoop>"
                                  "<Time>0</Time></Movie>";

// A parse failure ends this helper but not the test that called it, which then sees the set's
// default movie.
void ReadInto(CMovieSetModel& set, const wxString& xml)
{
    auto doc = ParseXml(xml);
    ASSERT_TRUE(doc);
    set.Read(doc->GetRoot());
}
} // namespace

TEST(CMovieSetModel, NewSetWritesItsOneDefaultMovie)
{
    CMovieSetModel set;
    // The first piece has to be a wxString, since two plain character pointers cannot be added.
    EXPECT_EQ(wxString("<MovieSet>") + DEFAULT_MOVIE + "</MovieSet>", WrittenText(set));
}

TEST(CMovieSetModel, SaveAndReopenKeepsTheMoviesWithoutGrowing)
{
    CMovieSetModel stored;
    ReadInto(stored, "<MovieSet>"
                     "<Movie><Index>7</Index><Name>Intro</Name><Sound>sounds/a.mp3</Sound>"
                     "<IsSoundLoop>false</IsSoundLoop><IsMovieLoop>true</IsMovieLoop>"
                     "<Time>12</Time></Movie>"
                     "<Movie><Index>7</Index><Name>Outro</Name><Sound/>"
                     "<IsSoundLoop>true</IsSoundLoop><IsMovieLoop>false</IsMovieLoop>"
                     "<Time>3</Time></Movie>"
                     "</MovieSet>");
    // Two, not three: the default movie the set was built with must be gone after the read.
    ASSERT_EQ(2u, stored.GetCount());
    EXPECT_EQ("Intro", stored.GetMovie(0)->m_strName);

    // Writing renumbers; reopening what was written gives the same text again.
    const wxString saved = WrittenText(stored);
    // Both movies were stored with index 7. Writing numbers them by position, so they come out as
    // 0 and 1.
    EXPECT_EQ("<MovieSet>"
              "<Movie><Index>0</Index><Name>Intro</Name><Sound>sounds/a.mp3</Sound>"
              "<IsSoundLoop>false</IsSoundLoop><IsMovieLoop>true</IsMovieLoop>"
              "<Time>12</Time></Movie>"
              "<Movie><Index>1</Index><Name>Outro</Name><Sound/>"
              "<IsSoundLoop>true</IsSoundLoop><IsMovieLoop>false</IsMovieLoop>"
              "<Time>3</Time></Movie>"
              "</MovieSet>",
              saved);
    // Each round loads the same text into a new set. A default movie left in by Read would show as
    // a count of 3.
    for (int round = 0; round < 2; ++round)
    {
        CMovieSetModel reopened;
        ReadInto(reopened, saved);
        EXPECT_EQ(2u, reopened.GetCount());
        EXPECT_EQ(saved, WrittenText(reopened));
    }
}

TEST(CMovieSetModel, DefaultSetRoundTripsAsOneMovie)
{
    CMovieSetModel first;
    CMovieSetModel reopened;
    ReadInto(reopened, WrittenText(first));
    EXPECT_EQ(1u, reopened.GetCount());
    EXPECT_EQ(WrittenText(first), WrittenText(reopened));
}

TEST(CMovieSetModel, SetWithoutMovieElementsKeepsItsDefault)
{
    CMovieSetModel set;
    // The name inside the foreign element must not end up in the default movie.
    ReadInto(set, "<MovieSet><Map><Name>not a movie</Name></Map></MovieSet>");
    ASSERT_EQ(1u, set.GetCount());
    EXPECT_EQ("", set.GetMovie(0)->m_strName);
}

TEST(CMovieSetModel, UnreadableValuesFallBack)
{
    CMovieSetModel set;
    // Unreadable numbers give 0, and "1.5" is one of them: it is not cut down to 1. "maybe" reads
    // as true, while "NO" in capitals is understood as false.
    ReadInto(set, "<MovieSet><Movie><Index>x</Index><IsSoundLoop>maybe</IsSoundLoop>"
                  "<IsMovieLoop>NO</IsMovieLoop><Time>1.5</Time></Movie></MovieSet>");
    ASSERT_EQ(1u, set.GetCount());
    const CMovie* movie = set.GetMovie(0);
    EXPECT_EQ(0, movie->m_nIndex);
    EXPECT_TRUE(movie->m_bSoundLoop);
    EXPECT_FALSE(movie->m_bMovieLoop);
    EXPECT_EQ(0, movie->m_nTime);
}
