#include "platform/files/files.h"

namespace platform::detail {

std::filesystem::path filePath(std::string_view name) {
    const std::filesystem::path folderPath = programFolder();
    const std::string& folder = folderPath.native();
    // Only the folder itself: a sibling whose name merely begins the same is a path of its own.
    const bool inFolder = !folder.empty() && name.starts_with(folder) &&
                          (name.size() == folder.size() || name[folder.size()] == '\\' || name[folder.size()] == '/');
    if (inFolder) return resolve(name.substr(folder.size()));
    // Only an absolute name can be the program's own path; the usual "\Images\..." is not parsed twice.
    if (name.starts_with('/')) {
        const std::filesystem::path own(name);
        if (std::filesystem::exists(own.parent_path())) return own;
    }
    return resolve(name);
}

}  // namespace platform::detail
