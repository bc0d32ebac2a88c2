#include "platform/files/files.h"

#include "platform/files/file_reader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <random>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

std::filesystem::path& folderOverride() {
    static std::filesystem::path folder;
    return folder;
}

// By the path as written, in its plain form.
std::unordered_map<std::string, std::uint64_t>& writeCounts() {
    static std::unordered_map<std::string, std::uint64_t> counts;
    return counts;
}

// The seams' faults, one for each kind of step: a write's (WriteStep) and a hold's (LockStep).
template <class Step>
std::function<int(Step, const fs::path&)>& faults() {
    static std::function<int(Step, const fs::path&)> fault;
    return fault;
}

template <class Step>
int injected(Step step, const fs::path& path) {
    const auto& fault = faults<Step>();
    return fault ? fault(step, path) : 0;
}

int& untold() {
    static int depth = 0;
    return depth;
}

std::function<void(const fs::path&, int)>& teller() {
    static std::function<void(const fs::path&, int)> tell;
    return tell;
}

void tellUser(const fs::path& path, int error) {
    if (untold() > 0 || !teller()) return;
    teller()(path, error);
}

bool failed(const fs::path& path, const char* what, int error) {
    std::cerr << "gamepack: cannot " << what << ' ' << path << " (" << std::strerror(error) << "); the old file is kept\n";
    tellUser(path, error);
    return false;
}

// A temporary file is named "<file>.<tag>.tmp": beside the target, so the rename stays on one disk,
// and with a tag of its own for every write, so two copies of the program saving one file at once
// never write into one file. Earlier versions of the program named theirs "<file>.tmp".
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kTagLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTagLength = 6;

std::string freshTag() {
    std::random_device entropy;
    std::uint64_t bits = (std::uint64_t{entropy()} << 32) | entropy();
    std::string tag;
    for (std::size_t i = 0; i < kTagLength; ++i, bits /= kTagLetters.size()) tag += kTagLetters[bits % kTagLetters.size()];
    return tag;
}

bool isTag(std::string_view text) {
    return text.size() == kTagLength && text.find_first_not_of(kTagLetters) == std::string_view::npos;
}

// The name of the file a temporary file of ours was written for, or nothing for any other file.
std::optional<fs::path> writtenFor(const fs::path& temporary) {
    if (temporary.extension() != kTemporaryEnd) return std::nullopt;
    const fs::path file = temporary.stem();
    const std::string tag = file.extension().string();
    if (tag.size() > 1 && isTag(std::string_view(tag).substr(1)) && file.stem().has_extension()) return file.stem();
    return file;
}

// 0 once the file is locked, or why not.
int lock(int fd, const fs::path& path, int operation) {
    if (const int error = injected(LockStep::Lock, path)) return error;
    while (::flock(fd, operation) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

// How file systems that give no locks answer a lock: a network disk without its lock service
// (ENOLCK), others in words of their own, some taking the request for a bad one (EINVAL).
bool locksUnsupported(int error) {
    constexpr int kUnsupported[] = {ENOLCK, EOPNOTSUPP, ENOTSUP, ENOSYS, EINVAL};
    return std::ranges::find(kUnsupported, error) != std::end(kUnsupported);
}

// 0 while the name names the open file, ENOENT once it names none or another (a clean-up removed
// the file in between), or why the name or the file cannot be looked at.
int checkName(int fd, const fs::path& path) {
    if (const int error = injected(LockStep::Check, path)) return error;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) != 0 || ::lstat(path.c_str(), &named) != 0) return errno;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino ? 0 : ENOENT;
}

// Waits out a clean-up that has just locked the file: the name still naming it says none took it.
// Where the file system gives no locks the write goes on unheld, and a clean-up spares its file by
// its age.
int lockAndKeep(int fd, const fs::path& path) {
    const int error = lock(fd, path, LOCK_EX);
    if (error != 0 && !locksUnsupported(error)) return error;
    return checkName(fd, path);
}

// A temporary file is locked from its creation until it is renamed: the clean-up of a copy of the
// program starting meanwhile can lock only what a stopped run left.
struct Temporary {
    fs::path path;
    int fd = -1;
};

int discard(int fd, const fs::path& path, int error) {
    ::unlink(path.c_str());
    ::close(fd);
    return error;
}

int createTemporary(const fs::path& target, Temporary& temporary) {
    constexpr int kTries = 100;
    int error = EEXIST;
    for (int i = 0; i < kTries; ++i) {
        temporary.path = target.string() + '.' + freshTag() + std::string(kTemporaryEnd);
        const int fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return errno;
        // The seam's creation step comes between the creation and the lock, when another copy's
        // clean-up can still take the file for a leftover.
        if (const int created = injected(WriteStep::Create, target)) return discard(fd, temporary.path, created);
        error = lockAndKeep(fd, temporary.path);
        if (error == 0) {
            temporary.fd = fd;
            return 0;
        }
        if (error != ENOENT) return discard(fd, temporary.path, error);
        // Taken away by a clean-up: the name may be another writer's by now, so it stays as it is.
        ::close(fd);
    }
    return error;
}

// A write changes its temporary file within milliseconds, within seconds on a slow network disk.
// Ten minutes is far beyond that, and beyond how far the kept clocks of a network disk and its
// clients drift apart: a temporary file nobody changed for so long has no writer left.
constexpr auto kLeftAlone = std::chrono::minutes(10);
// A copy of the program on a mount without locks writes unheld, even where another copy's locks are
// granted: a file changed this recently may be its, whatever its lock says.
constexpr auto kJustChanged = std::chrono::minutes(1);

// How long the open file has been left unchanged; anything but a regular file counts as just changed.
std::chrono::system_clock::duration unchangedFor(int fd) {
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return {};
    return std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(file.st_mtim.tv_sec);
}

// Whether no copy of the program can be writing the open file. One changed just now may be written
// unheld; past that, a lock another copy holds says one is, and where the lock is not to be had, or
// the file not opened for it, only a long rest says none is.
bool unwritten(int fd, const fs::path& path, bool writable) {
    const auto unchanged = unchangedFor(fd);
    if (unchanged < kJustChanged) return false;
    if (!writable) return unchanged >= kLeftAlone;
    const int error = lock(fd, path, LOCK_EX | LOCK_NB);
    return error == 0 || (error != EWOULDBLOCK && unchanged >= kLeftAlone);
}

// Only a temporary file no writer holds was left by a stopped run. It is opened for writing, as a
// network disk grants an exclusive lock on no other, though never created or emptied; one the
// program may not write (another user's, or one made read-only) is judged by its age alone.
void removeIfLeft(const fs::path& path) {
    constexpr int kOpen = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path.c_str(), O_WRONLY | kOpen);
    const bool writable = fd >= 0;
    if (!writable) fd = ::open(path.c_str(), O_RDONLY | kOpen);
    if (fd < 0) return;
    if (unwritten(fd, path, writable) && checkName(fd, path) == 0) ::unlink(path.c_str());
    ::close(fd);
}

int writeAll(int fd, std::string_view bytes, const fs::path& target) {
    if (const int error = injected(WriteStep::Write, target)) return error;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Whether the owner's write bit speaks for the user: it does for the file's owner, and for root,
// whom the system lets write whatever the bits say; anyone else writes as the group's or others'
// bits let them.
bool ownersBitSpeaksFor(const struct stat& file) {
    const uid_t user = ::geteuid();
    return user == 0 || user == file.st_uid;
}

// What a save keeps of the file it replaces: its permission bits, none where there is no file yet,
// and, where the writer is not its owner, its group. The new file is the writer's own: one who
// wrote another's file as its group or others may keeps the right to read and write it, which its
// owner's bits then give, and the group keeps its own (the writer's group would have taken it).
// A file read-only to the user is refused (0 or why), though its folder would let a rename replace
// it: read-only where the system refuses the user a write, or where the owner's bit says so to its
// owner or to root, the mark a user sets (chmod a-w) and which the system passes over for root.
int keptMode(const fs::path& path, std::optional<mode_t>& mode, std::optional<gid_t>& group) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return errno == ENOENT ? 0 : errno;
    if (::access(path.c_str(), W_OK) != 0) return errno;
    if ((file.st_mode & S_IWUSR) == 0 && ownersBitSpeaksFor(file)) return EACCES;
    mode = file.st_mode & 0777;
    if (::geteuid() != file.st_uid) {
        *mode |= S_IRUSR | S_IWUSR;
        group = file.st_gid;
    }
    return 0;
}

// The rename itself is kept only once the folder is synced; a folder that cannot be synced (some
// file systems refuse) still holds the new file.
void syncFolder(const fs::path& folder) {
    if (injected(WriteStep::SyncFolder, folder)) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path programFolder() {
    if (!folderOverride().empty()) return folderOverride();
    // The folder of the running program stays where it is; Qt would work it out anew at every file.
    if (QCoreApplication::instance()) {
        static const std::filesystem::path own(QCoreApplication::applicationDirPath().toStdString());
        return own;
    }
    return std::filesystem::current_path();
}

void setProgramFolder(const std::filesystem::path& folder) { folderOverride() = folder; }

// The program writes its settings (".dat") beside itself and in Data, and the deck pictures in Images;
// a ".tmp" anywhere else, or of another kind of file, is the user's own and stays.
void openProgramFolder() {
    struct Written {
        const char* folder;
        std::initializer_list<std::string_view> kinds;
    };
    const Written written[] = {{"", {".dat"}}, {"Data", {".dat"}}, {"Images", {".gif", ".bmp"}}};
    std::error_code ec;
    for (const Written& place : written) {
        std::vector<fs::path> left;
        for (fs::directory_iterator it(programFolder() / place.folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& path = it->path();
            const std::optional<fs::path> file = writtenFor(path);
            if (!file || !it->is_regular_file(ec)) continue;
            if (std::ranges::find(place.kinds, file->extension().string()) != place.kinds.end()) left.push_back(path);
        }
        std::ranges::for_each(left, removeIfLeft);
    }
}

std::filesystem::path resolve(std::string_view name) {
    // Built as text and made a path once: every picture a window loads comes through here, and
    // joining part by part parsed the path anew at each part.
    std::string path = programFolder().native();
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
        if (end > start) {
            if (!path.empty() && path.back() != '/') path += '/';
            path += name.substr(start, end - start);
        }
        start = end + 1;
    }
    return path;
}

namespace {

// Whether normalizing would change nothing: no empty, "." or ".." part after the root. Most paths
// are, and normalizing one costs more than the rest of a remembered picture's loading.
bool lexicallyNormal(std::string_view path) {
    if (path.starts_with("//")) return false;
    for (std::size_t start = path.starts_with('/') ? 1 : 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::uint64_t detail::timesWritten(const fs::path& path) {
    const auto& counts = writeCounts();
    const auto found = lexicallyNormal(path.native()) ? counts.find(path.native()) : counts.find(path.lexically_normal().string());
    return found == counts.end() ? 0 : found->second;
}

std::uintmax_t sizeLimit(FileKind kind) {
    // Far above anything the program writes or ships: a users list of thousands of names, a board
    // picture as a bitmap, a rules page with its stylesheet. A page is laid out whole before it
    // shows: at its limit, even of one word, that takes well under a second.
    switch (kind) {
    case FileKind::Setting: return std::uintmax_t{1} << 20;
    case FileKind::Picture: return std::uintmax_t{16} << 20;
    case FileKind::Page: return std::uintmax_t{3} << 19;
    }
    return 0;
}

std::optional<std::string> readBytes(const fs::path& path, FileKind kind) {
    detail::FileReader file(path, kind);
    std::optional<std::string> bytes;
    if (file.status() == detail::FileReader::Status::Open) bytes = file.readAll();
    if (!bytes && file.status() != detail::FileReader::Status::Missing) file.report("read");
    return bytes;
}

std::string readFile(std::string_view name) { return readBytes(resolve(name), FileKind::Setting).value_or(""); }

std::string readSetting(std::string_view name) {
    std::string text = readFile(name);
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    else if (text.ends_with('\n'))
        text.pop_back();
    return text;
}

void setWriteFailureTeller(std::function<void(const fs::path&, int)> tell) { teller() = std::move(tell); }

UntoldWrites::UntoldWrites() { ++untold(); }
UntoldWrites::~UntoldWrites() { --untold(); }

std::string writeFailureText(const fs::path& path, int error) {
    return "Could not save \"" + path.string() + "\": " + std::strerror(error) +
           ".\nThe file keeps what it held before.";
}

void setWriteFaults(std::function<int(WriteStep, const fs::path&)> fault) { faults<WriteStep>() = std::move(fault); }

void setLockFaults(std::function<int(LockStep, const fs::path&)> fault) { faults<LockStep>() = std::move(fault); }

bool writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::optional<mode_t> mode;
    std::optional<gid_t> group;
    if (const int refused = keptMode(path, mode, group)) return failed(path, "write", refused);
    Temporary temp;
    int error = createTemporary(path, temp);
    if (error) return failed(path, "create", error);
    error = writeAll(temp.fd, bytes, path);
    // A writer who is not of the group (others may write the file) leaves the new file in its own.
    if (!error && group) (void)::fchown(temp.fd, uid_t(-1), *group);
    if (!error && mode && ::fchmod(temp.fd, *mode) != 0) error = errno;
    // The data reaches the disk before the name points at it: a power loss never leaves an empty file.
    if (!error) error = injected(WriteStep::Sync, path);
    if (!error && ::fsync(temp.fd) != 0) error = errno;
    if (!error) error = injected(WriteStep::Rename, path);
    // Renamed while still locked, and closed after: the synced data has nothing left to report.
    if (!error && ::rename(temp.path.c_str(), path.c_str()) != 0) error = errno;
    if (error) ::unlink(temp.path.c_str());
    ::close(temp.fd);
    if (error) return failed(path, "write", error);
    ++writeCounts()[path.lexically_normal().string()];
    syncFolder(path.parent_path());
    return true;
}

bool writeSetting(std::string_view name, std::string_view text) {
    std::string bytes(text);
    bytes += "\r\n";
    return writeFileAtomic(resolve(name), bytes);
}

}  // namespace platform
