/*
 * Helpers for the memory-game window tests. They build a deal in code order, give the computer a
 * draw that replays scripted picks, and check the picture a card shows. They also read a setting
 * file's raw bytes, and write or read a top-three table's six setting files as names, then values.
 */
#include "memory_fixture.h"

#include "common/topthree.h"
#include "core/cards.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// For cards = 4 the deal is 1, 2, 3, 4. Zero or fewer cards give an empty deal.
std::vector<std::int16_t> MemoryTest::inOrder(int cards) {
    std::vector<std::int16_t> order;
    for (int code = 1; code <= cards; ++code) order.push_back(static_cast<std::int16_t>(code));
    return order;
}

memoryrules::Draw MemoryTest::picks(std::initializer_list<int> values) {
    picks_.assign(values);
    // The draw ignores its argument and captures this, so it must not outlive the fixture. A later
    // call to picks reassigns the values every earlier draw takes from.
    return [this](int) { return picks_.next(); };
}

bool MemoryTest::showsBack(const platform::Control& c) { return showsFile(c, core::backfile); }

std::string MemoryTest::fileBytes(std::string_view name) const {
    // The file is read in binary, so line ends stay exactly as written. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(platform::resolve(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Rank r takes its name from six[r - 1] and its value from six[r + 2], so rank 2 takes entries 1
// and 4. six needs at least six entries.
void MemoryTest::storeTable(std::string_view prefix, const std::vector<std::string>& six) {
    for (int rank = 1; rank <= 3; ++rank) {
        platform::writeSetting(common::topthreefile(prefix, "name", rank), six[static_cast<std::size_t>(rank - 1)]);
        platform::writeSetting(common::topthreefile(prefix, "score", rank), six[static_cast<std::size_t>(rank + 2)]);
    }
}

std::vector<std::string> MemoryTest::storedTable(std::string_view prefix) {
    std::vector<std::string> six;
    for (const char* kind : {"name", "score"})
        for (int rank = 1; rank <= 3; ++rank) six.push_back(platform::readSetting(common::topthreefile(prefix, kind, rank)));
    return six;
}
