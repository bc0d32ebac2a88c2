#pragma once

#include "platform/files/files.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The one way the platform opens a file for reading. It never blocks on what is not a regular file
// (a named pipe would hold the program up for good) and never reads past the size limit of the kind
// of file, so a folder, a pipe, a device or a huge file cannot stop or abort the program.
namespace platform::detail {

// What tells one version of a file from another: a write through a rename gives a new file, a write
// in place a new time.
struct FileIdentity {
    std::uintmax_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// How many times the program has replaced the file at this path. A file it wrote may come back under
// the inode, size and time of the one it replaced, so what was read of it before a write is read again.
std::uint64_t timesWritten(const std::filesystem::path& path);

// The identity of the regular file at the path, asked without opening it; nothing where there is no
// regular file. Cheaper than a FileReader where only whether a file is still the one read matters.
std::optional<FileIdentity> regularFileIdentity(const std::filesystem::path& path);

class FileReader {
public:
    enum class Status { Open, Missing, NotRegular, TooLarge, Failed };

    FileReader(const std::filesystem::path& path, FileKind kind);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    Status status() const { return status_; }
    const FileIdentity& identity() const { return identity_; }
    // The whole file; nothing when it cannot be read or grew past the limit meanwhile.
    std::optional<std::string> readAll();
    // One line on standard error (or `out`): "cannot <what> <path>" and why (missing, damaged).
    void report(std::string_view what) const;
    void report(std::string_view what, std::ostream& out) const;

private:
    std::filesystem::path path_;
    std::uintmax_t limit_;
    int fd_ = -1;
    int error_ = 0;
    Status status_ = Status::Failed;
    FileIdentity identity_;
};

}  // namespace platform::detail
