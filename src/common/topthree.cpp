/*
 * Stores a game's top three as six setting files, a name and a score for each rank, and decides
 * where a new result enters. loadtopthree and savetopthree map ranks 1 to 3 onto the file names
 * that topthreefile builds. entertopthree walks the table from first place, using beats to compare
 * the result with each stored score, then shifts the lower rows down and writes the new entry in.
 * Scores are kept as text, so any result beats a stored score that does not convert.
 */
#include "common/topthree.h"

#include "core/numbers.h"
#include "platform/files/files.h"

#include <optional>

namespace common {
namespace {

std::optional<int> storednumber(std::string_view text) {
    // The shared conversion gives its fallback on failure: two fallbacks tell failure from a value.
    const int low = core::toInt(text, 0);
    // Text that converts gives the same number from both calls. Text that does not gives 0 and 1,
    // which disagree: "abc" yields nullopt, while "0" yields 0 both times.
    if (low != core::toInt(text, 1)) return std::nullopt;
    return low;
}

}  // namespace

// For example, topthreefile("x", "score", 2) gives "\Data\xscore2.dat".
std::string topthreefile(std::string_view prefix, std::string_view kind, int rank) {
    std::string name = "\\Data\\";
    name += prefix;
    name += kind;
    name += std::to_string(rank);
    name += ".dat";
    return name;
}

TopThree loadtopthree(std::string_view prefix) {
    TopThree table;
    for (int rank = 1; rank <= 3; ++rank) {
        auto& entry = table[static_cast<std::size_t>(rank - 1)];
        entry.name = platform::readSetting(topthreefile(prefix, "name", rank));
        entry.value = platform::readSetting(topthreefile(prefix, "score", rank));
    }
    return table;
}

// Stops at the first file that cannot be written: the user hears of one failure, not six.
bool savetopthree(const TopThree& table, std::string_view prefix) {
    // All three names are written before any score.
    for (int rank = 1; rank <= 3; ++rank)
        if (!platform::writeSetting(topthreefile(prefix, "name", rank), table[static_cast<std::size_t>(rank - 1)].name))
            return false;
    for (int rank = 1; rank <= 3; ++rank)
        if (!platform::writeSetting(topthreefile(prefix, "score", rank), table[static_cast<std::size_t>(rank - 1)].value))
            return false;
    return true;
}

bool beats(int result, std::string_view stored, TopOrder order) {
    const auto value = storednumber(stored);
    if (!value) return true;
    return order == TopOrder::HigherBetter ? result > *value : result < *value;
}

int entertopthree(TopThree& table, std::string_view name, int result, TopOrder order) {
    // For lower-is-better results, anything at or under kShortestTime never enters the table.
    if (order == TopOrder::LowerBetter && result <= kShortestTime) return 0;
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (!beats(result, table[k].value, order)) continue;
        // Copying from the bottom up drops the old third entry. Entering at k = 0 copies row 1 to
        // row 2, then row 0 to row 1.
        for (std::size_t below = table.size() - 1; below > k; --below) table[below] = table[below - 1];
        table[k] = TopEntry{std::string(name), std::to_string(result)};
        // Returns the 1-based place, or 0 when no row is beaten.
        return static_cast<int>(k) + 1;
    }
    return 0;
}

}  // namespace common
