/*
 * Opens a file for reading without blocking, sorts it by fstat into open, missing, not a regular
 * file, too large or failed, and reads it whole within the size limit of its kind. The constructor
 * does all the opening and checking, so status() is settled before readAll or report is called.
 * readAll can still turn an open reader into Failed or TooLarge. report prints one line per
 * failure, but skips a path whose status and identity match what it last reported, so a file read
 * again and again is reported once until it changes.
 */
#include "platform/files/file_reader.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {
namespace {

// For example, t = {2 s, 5 ns} gives 2000000005.
std::int64_t nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

FileIdentity identityOf(const struct stat& info) {
    return {static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino),
            static_cast<std::uintmax_t>(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

// What was last said of each file: a window that reads a file twice while it loads says once that
// it is damaged, until the file changes.
struct Said {
    FileReader::Status status;
    FileIdentity identity;
};

bool saidBefore(const std::filesystem::path& path, FileReader::Status status, const FileIdentity& identity) {
    static std::map<std::string, Said> said;
    // The first report of a path is always printed. A later one is skipped only when both status
    // and identity equal the stored pair, and the pair is replaced either way, so statuses A, B, A
    // print all three times.
    const auto [entry, fresh] = said.try_emplace(path.string(), Said{status, identity});
    if (fresh) return false;
    const bool same = entry->second.status == status && entry->second.identity == identity;
    entry->second = {status, identity};
    return same;
}

}  // namespace

std::optional<FileIdentity> regularFileIdentity(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return identityOf(info);
}

FileReader::FileReader(const std::filesystem::path& path, FileKind kind) : path_(path), limit_(sizeLimit(kind)) {
    // Not blocking: opening a named pipe would otherwise wait for a writer that never comes.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        error_ = errno;
        // ENOTDIR comes when a part of the path is a file, not a folder. Both count as missing,
        // which readBytes leaves unreported.
        status_ = error_ == ENOENT || error_ == ENOTDIR ? Status::Missing : Status::Failed;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        error_ = errno;
        status_ = Status::Failed;
        return;
    }
    identity_ = identityOf(info);
    // A folder or pipe still opens and keeps its identity, but never reaches Open, so readAll
    // returns nothing for it.
    if (!S_ISREG(info.st_mode))
        status_ = Status::NotRegular;
    else if (identity_.size > limit_)
        status_ = Status::TooLarge;
    else
        status_ = Status::Open;
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> FileReader::readAll() {
    if (status_ != Status::Open) return std::nullopt;
    std::string bytes;
    // Only a hint: reading goes on to end of file, so a file that shrank or grew since fstat is
    // read as it now is.
    bytes.reserve(static_cast<std::size_t>(identity_.size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error_ = errno;
            status_ = Status::Failed;
            return std::nullopt;
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > limit_) {
            status_ = Status::TooLarge;
            return std::nullopt;
        }
    }
}

void FileReader::report(std::string_view what) const { report(what, std::cerr); }

void FileReader::report(std::string_view what, std::ostream& out) const {
    // An Open reader returns before saidBefore, so no Open status is ever recorded there.
    if (status_ == Status::Open || saidBefore(path_, status_, identity_)) return;
    out << "gamepack: cannot " << what << ' ' << path_ << ": ";
    switch (status_) {
    case Status::Open:
    case Status::Missing: out << "it is missing"; break;
    case Status::NotRegular: out << "it is not a file, so it reads as missing"; break;
    case Status::TooLarge: out << "it is larger than " << limit_ << " bytes, so it reads as damaged"; break;
    case Status::Failed: out << std::strerror(error_) << ", so it reads as missing"; break;
    }
    out << '\n';
}

}  // namespace platform::detail
