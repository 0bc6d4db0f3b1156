/*
 * Stands in for the map page by answering statements from a script that the test shares. Each
 * statement is logged, then its answer is looked up under the text before the first bracket. The
 * test can keep its pointer to fill in answers or read the log while the map owns the fake.
 */
#pragma once

#include "PanoGLView/MapScriptRunner.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

// What a fake map page saw and will answer: statements in order; answers by function
// name, queued ones first, then a standing one.
struct MapPageScript
{
    std::vector<wxString> m_statements;
    std::map<wxString, std::deque<wxString>> m_queued;
    std::map<wxString, wxString> m_standing;

    // The statements that call `function`.
    std::vector<wxString> CallsOf(const wxString& function) const
    {
        std::vector<wxString> calls;
        for (const wxString& statement : m_statements)
        {
            // The whole name must match; a statement without a bracket counts as its own name.
            if (statement.BeforeFirst('(') == function)
                calls.push_back(statement);
        }
        return calls;
    }
    std::vector<wxString> Functions() const
    {
        std::vector<wxString> names;
        for (const wxString& statement : m_statements)
            names.push_back(statement.BeforeFirst('('));
        return names;
    }
};

class MapPageFake : public MapScriptRunner
{
public:
    explicit MapPageFake(std::shared_ptr<MapPageScript> script) : m_pScript(std::move(script)) {}
    bool Run(const wxString& statement, wxString& answer) override
    {
        m_pScript->m_statements.push_back(statement);
        const wxString function = statement.BeforeFirst('(');
        auto queued = m_pScript->m_queued.find(function);
        // A used-up queue keeps its map entry, so emptiness is tested before front(). With "1"
        // queued and "5" standing, the answers run 1, 5, 5.
        if (queued != m_pScript->m_queued.end() && !queued->second.empty())
        {
            answer = queued->second.front();
            queued->second.pop_front();
            return true;
        }
        auto standing = m_pScript->m_standing.find(function);
        // An unknown function gets an empty answer and still succeeds; this fake cannot report a
        // failed run.
        answer = standing != m_pScript->m_standing.end() ? standing->second : wxString();
        return true;
    }

private:
    std::shared_ptr<MapPageScript> m_pScript;
};
