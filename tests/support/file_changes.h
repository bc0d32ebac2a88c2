#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace gp {

// Whether any of some program files (named as the windows name them, "\Data\x.dat") may have
// changed since the last look, as the file system tells of the folders that hold them (inotify):
// written, moved, removed or its permissions changed, by the program or behind its back. A new
// program folder, lost notices or none to be had count as a change. A random play's rule that
// reads files after every step reads them only after a step that may have changed them: loading
// them every time was most of the whole-program test's system calls.
class FileChanges {
public:
    explicit FileChanges(std::vector<std::string> files);
    ~FileChanges();
    FileChanges(const FileChanges&) = delete;
    FileChanges& operator=(const FileChanges&) = delete;

    bool since();
    // What was found wrong is looked at again after the next step, changed or not.
    void forget();

private:
    bool arm(const std::filesystem::path& folder);

    std::vector<std::string> files_;
    int fd_ = -1;
    std::filesystem::path folder_;
    std::set<std::string> names_;
};

}  // namespace gp
