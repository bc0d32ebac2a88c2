/*
 * Checks that what one case leaves behind is gone when the next case starts. The leftovers are a
 * write-fault hook, a written setting, a picture file overwritten on disk, a changed screen size
 * and random numbers already drawn. Each entry leaves its mark in one case, passes through the
 * fixture's TearDown and SetUp, and then checks for a fresh state. It ends with one more TearDown
 * and SetUp, so the check's own traces don't reach the next entry.
 */
#include "core/chance.h"
#include "platform/files/files.h"
#include "platform/services/services.h"

#include "support/window_test.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// The cases of one test program run in one process, one after another: whatever a case leaves
// behind, the next one starts as if it were alone.
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; if the file cannot be opened, the result is empty.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The first picture file of the folder.
fs::path aPicture(const fs::path& folder) {
    // The path is made relative to the folder so that it can be joined again to programDir() after
    // a new case has started; an empty path means the Images folder holds no regular file.
    for (const auto& entry : fs::directory_iterator(folder / "Images"))
        if (entry.is_regular_file()) return entry.path().lexically_relative(folder);
    return {};
}

class WindowFixture : public gp::WindowTest {
protected:
    // Ends this case and starts the next one, as the test program does between two cases.
    void nextCase() {
        // TearDown comes first, in the order the test program uses between two cases.
        TearDown();
        SetUp();
    }
};

// One kind of leftover: leave runs in one case, expectFresh in the case after it, and what labels
// the trace.
struct Leftover {
    const char* what;
    std::function<void(WindowFixture&, const fs::path& folder)> leave;
    std::function<void(const fs::path& folder)> expectFresh;
};

TEST_F(WindowFixture, TheNextCaseFindsNothingOfWhatACaseLeftBehind) {
    const Leftover leftovers[] = {
        {"writes made to fail",
         [](WindowFixture&, const fs::path&) {
             // Every write step on every path now fails with ENOSPC, until the next case removes
             // the hook.
             platform::setWriteFaults([](platform::WriteStep, const fs::path&) { return ENOSPC; });
         },
         [](const fs::path&) { EXPECT_TRUE(platform::writeSetting("\\Data\\fresh.dat", "YES")); }},
        {"a setting written",
         [](WindowFixture&, const fs::path&) { ASSERT_TRUE(platform::writeSetting("\\jackrule.dat", "maybe")); },
         [](const fs::path&) { EXPECT_NE(platform::readSetting("\\jackrule.dat"), "maybe"); }},
        {"a picture file written over in place",
         [](WindowFixture&, const fs::path& folder) {
             const fs::path picture = aPicture(folder);
             ASSERT_FALSE(picture.empty());
             // Truncates the picture and writes text in its place, so its bytes can be compared
             // later.
             std::ofstream(folder / picture, std::ios::binary | std::ios::trunc) << "not a picture";
         },
         [](const fs::path& folder) {
             const fs::path picture = aPicture(folder);
             ASSERT_FALSE(picture.empty());
             EXPECT_NE(bytesOf(folder / picture), "not a picture");
             // Also needs a non-empty file, so a picture left truncated cannot pass the comparison
             // above.
             EXPECT_GT(fs::file_size(folder / picture), 0u);
         }},
        {"another screen size", [](WindowFixture&, const fs::path&) { platform::setScreenSize(platform::ScreenSize{640, 480}); },
         [](const fs::path&) {
             // 1024 x 768 is the size the fresh case must report, whatever the last case set.
             EXPECT_EQ(platform::screenSize().widthPx, 1024);
             EXPECT_EQ(platform::screenSize().heightPx, 768);
         }},
        {"the random numbers drawn",
         [](WindowFixture&, const fs::path&) {
             // Moves the generator ten draws on from where a fresh case starts.
             for (int k = 0; k < 10; ++k) core::Rnd();
         },
         [](const fs::path&) {
             // A fresh case must draw the same number as the generator reseeded with the fixed
             // seed, so this first draw is compared with a draw made just after reseeding.
             const double first = core::Rnd();
             core::setFixedSeed(20240611u);
             core::Randomize();
             EXPECT_EQ(first, core::Rnd());
         }},
    };
    for (const Leftover& leftover : leftovers) {
        SCOPED_TRACE(leftover.what);
        leftover.leave(*this, programDir());
        // The first nextCase separates leave from the check; the second clears what the check
        // itself did, such as the reseeding or the written fresh.dat.
        nextCase();
        leftover.expectFresh(programDir());
        nextCase();
    }
}

}  // namespace
