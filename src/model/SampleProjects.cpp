#include "model/SampleProjects.h"

#include "model/Singleton.h"
#include "prefs/Config.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

fs::path FileSystemPath(const wxString& path)
{
    return fs::path(path.utf8_string());
}

wxString FromFileSystem(const fs::path& path)
{
    return wxString::FromUTF8(path.string());
}

// The path made absolute with its links and dots resolved as far as it exists; empty
// when it cannot be told.
fs::path Resolved(const wxString& path)
{
    if (path.empty())
        return fs::path();
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(FileSystemPath(path), error), error);
    if (error)
        return fs::path();
    if (resolved.filename().empty())
        resolved = resolved.parent_path();
    return resolved;
}

// Copies a folder tree file by file. The copies belong to the user: every folder and
// file can be written, whatever the modes of the program's own (read-only) files.
void CopyTreeForUser(const fs::path& from, const fs::path& to, std::error_code& error)
{
    fs::create_directory(to, error);
    if (error)
        return;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end;
         it.increment(error))
    {
        const fs::path target = to / it->path().lexically_relative(from);
        if (it->is_directory(error))
            fs::create_directory(target, error);
        else if (!error && fs::copy_file(it->path(), target, error))
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, error);
    }
}

void CopyFileForUser(const fs::path& from, const fs::path& to, std::error_code& error)
{
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, error))
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, error);
}

// Copies the sample's file and folder to their places. Both are written beside their
// places under hidden names and renamed into them, the file last, so a copy cut short is
// never taken for a whole one and leaves nothing behind.
bool CopySample(const fs::path& file, const fs::path& folder, const fs::path& fileCopy,
                const fs::path& folderCopy, wxString& reason)
{
    const fs::path partialFolder =
        folderCopy.parent_path() / ("." + folderCopy.filename().string() + ".part");
    const fs::path partialFile =
        fileCopy.parent_path() / ("." + fileCopy.filename().string() + ".part");
    std::error_code error;
    bool movedFolder = false;
    fs::remove_all(partialFolder, error);
    fs::remove(partialFile, error);
    error.clear();
    const fs::file_status sampleFolder = fs::status(folder, error);
    if (sampleFolder.type() == fs::file_type::not_found)
        error.clear(); // a sample of a project file alone
    if (!error && fs::is_directory(sampleFolder))
    {
        CopyTreeForUser(folder, partialFolder, error);
        if (!error)
            fs::rename(partialFolder, folderCopy, error);
        movedFolder = !error;
    }
    if (!error)
        CopyFileForUser(file, partialFile, error);
    if (!error)
        fs::rename(partialFile, fileCopy, error);
    if (!error)
        return true;

    reason = wxString::FromUTF8(error.message());
    std::error_code ignored;
    fs::remove_all(partialFolder, ignored);
    fs::remove(partialFile, ignored);
    if (movedFolder)
        fs::remove_all(folderCopy, ignored);
    return false;
}
} // namespace

bool SampleProjects::Holds(const wxString& path)
{
    const fs::path samples = Resolved(Singleton<Config>::Get()->m_strUserPath[USER_PATH_SAMPLES]);
    const fs::path resolved = Resolved(path);
    if (samples.empty() || resolved.empty())
        return false;
    return std::mismatch(samples.begin(), samples.end(), resolved.begin(), resolved.end())
               .first == samples.end();
}

wxString SampleProjects::ProjectsFolder()
{
    Config* config = Singleton<Config>::Get();
    const wxString workspace = config->m_strUserPath[USER_PATH_WORKSPACE];
    if (!workspace.empty() && !Holds(workspace))
        return workspace;
    config->SetWorkSpacePath(wxString());
    return config->m_strUserPath[USER_PATH_WORKSPACE];
}

wxString SampleProjects::UserCopy(const wxString& sample, wxString& reason)
{
    const wxFileName name(sample);
    const fs::path file = FileSystemPath(sample);
    const fs::path folder = FileSystemPath(name.GetPathWithSep() + name.GetName());
    const fs::path target = FileSystemPath(ProjectsFolder());
    // The first name that holds a project file or nothing at all: a folder alone there
    // holds the resources of a project never saved.
    for (int n = 1;; ++n)
    {
        wxString copyName = name.GetName();
        if (n > 1)
            copyName << n;
        const fs::path folderCopy = target / copyName.utf8_string();
        fs::path fileCopy = folderCopy;
        fileCopy += "." + name.GetExt().utf8_string();
        std::error_code error;
        if (fs::is_regular_file(fileCopy, error))
            return FromFileSystem(fileCopy);
        if (fs::exists(folderCopy, error) || fs::exists(fileCopy, error))
            continue;
        if (!CopySample(file, folder, fileCopy, folderCopy, reason))
            return wxString();
        wxLogInfo("Sample %s copied to %s", sample, FromFileSystem(fileCopy));
        return FromFileSystem(fileCopy);
    }
}
