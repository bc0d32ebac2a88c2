#include "platform/files/files.h"

#include <functional>
#include <unordered_map>

namespace platform::detail {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The program's own names ("\Images\bikecard.gif") made paths in the folder they were made in: a card
// game asks for one of a few files for every card it lays out, and making a path parses it whole.
struct Resolved {
    std::string folder;
    std::unordered_map<std::string, std::filesystem::path, NameHash, std::equal_to<>> paths;
};

const std::filesystem::path& resolvedInFolder(std::string_view name, const std::string& folder) {
    static Resolved resolved;
    if (resolved.folder != folder) {
        resolved.paths.clear();
        resolved.folder = folder;
    }
    const auto known = resolved.paths.find(name);
    if (known != resolved.paths.end()) return known->second;
    return resolved.paths.emplace(std::string(name), resolve(name)).first->second;
}

}  // namespace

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
    return resolvedInFolder(name, folder);
}

}  // namespace platform::detail
