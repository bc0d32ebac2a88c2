/*
 * Tells whether any of the listed files may have changed, using inotify on the folders that hold
 * them. The first call, or a call after the program folder moves, arms watches on each file's
 * parent folder and reports a change. Later calls drain the pending events from the non-blocking
 * descriptor and report a change only if an event names a watched file. A lost queue or a removed
 * or moved watched folder drops everything, so the next call arms again and reports a change.
 */
#include "support/file_changes.h"

#include "platform/files/files.h"

#include <cstdint>
#include <utility>

#include <sys/inotify.h>
#include <unistd.h>

namespace gp {

FileChanges::FileChanges(std::vector<std::string> files) : files_(std::move(files)) {}

FileChanges::~FileChanges() { forget(); }

bool FileChanges::since() {
    const std::filesystem::path folder = platform::programFolder();
    // Nothing has been watched yet for this folder, so earlier changes cannot be ruled out.
    if (fd_ < 0 || folder != folder_) return arm(folder);
    bool changed = false;
    alignas(inotify_event) char buffer[16384];
    ssize_t got = 0;
    // Reads until the non-blocking descriptor has nothing left, when read returns -1.
    while ((got = ::read(fd_, buffer, sizeof buffer)) > 0)
        for (const char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Overflow or a vanished watch makes the events unreliable; dropping everything forces
            // the next call to arm again.
            if (event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                forget();
                return true;
            }
            // Only the file name is compared, so a file of the same name in any watched folder
            // also counts.
            if (event->len > 0 && names_.contains(event->name)) changed = true;
            // Events have different lengths: each is a header followed by its name of len bytes.
            at += sizeof(inotify_event) + event->len;
        }
    return changed;
}

void FileChanges::forget() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    folder_.clear();
    names_.clear();
}

// Watches the folders from now on; true, as what they held before is not known.
bool FileChanges::arm(const std::filesystem::path& folder) {
    forget();
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Without inotify, every call finds no descriptor, tries to arm again and reports a change.
    if (fd_ < 0) return true;
    folder_ = folder;
    for (const std::string& file : files_) {
        const std::filesystem::path path = platform::detail::filePath(file);
        names_.insert(path.filename().string());
        constexpr std::uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                           IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
        if (inotify_add_watch(fd_, path.parent_path().c_str(), kChanges) < 0) {
            forget();
            return true;
        }
    }
    return true;
}

}  // namespace gp
