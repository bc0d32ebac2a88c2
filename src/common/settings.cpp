/*
 * Reads and writes single-value setting files through the platform file calls, keeping a caller's
 * string holder in step with the file, and builds the sound-switch file name.
 */
#include "common/settings.h"

#include "platform/files/files.h"

namespace common {

void readsetting(std::string& holder, std::string_view name) { holder = platform::readSetting(name); }

bool writesetting(std::string& holder, std::string_view value, std::string_view name, bool readBack) {
    holder = std::string(value);  // value may view the holder itself
    const bool written = platform::writeSetting(name, holder);
    if (readBack || !written) readsetting(holder, name);
    return written;
}

std::string storesetting(std::string_view value, std::string_view name) {
    std::string text;
    // Because readBack defaults to true here, the returned text is what the file holds after the
    // write.
    writesetting(text, value, name);
    return text;
}

std::string switchfile(std::string_view switchname) {
    std::string name = "\\Data\\";
    name += switchname;
    // For example, switchfile("cards") gives "\Data\cardssound.dat".
    name += "sound.dat";
    return name;
}

}  // namespace common
