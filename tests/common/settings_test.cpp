/*
 * Tests the setting-file helpers in common. writesetting stores a value as one CRLF-ended line
 * and, unless told not to, reads the file back into the holder. readsetting strips the line break
 * and gives an empty value for a missing file. storesetting returns whatever the file holds once
 * the write attempt is over. Each file test gets a fresh program folder from ProgramFolder.
 * Setting paths are given as "\Data\name.dat" and checked at "Data/name.dat" under that folder.
 * Write failures are injected through platform::setWriteFaults, and every test that sets a fault
 * clears it again so later tests write normally.
 */
#include "common/settings.h"

#include "program_folder.h"

#include <cerrno>

using namespace common;

using SettingFile = ProgramFolder;

TEST_F(SettingFile, WriteReadsBackIntoTheHolderAndLeavesOneLine) {
    std::string holder = "old";
    ASSERT_TRUE(writesetting(holder, "YES", "\\Data\\heartssound.dat"));
    // A second write of the same value must replace the file, not append to it, so the file still
    // holds exactly one line.
    ASSERT_TRUE(writesetting(holder, "YES", "\\Data\\heartssound.dat"));
    EXPECT_EQ(holder, "YES");
    EXPECT_EQ(raw("Data/heartssound.dat"), "YES\r\n");
    // Passing the holder as its own value checks that the write does not lose the value while
    // refilling the holder.
    ASSERT_TRUE(writesetting(holder, holder, "\\jackrule.dat"));  // the holder as its own value
    EXPECT_EQ(raw("jackrule.dat"), "YES\r\n");
}

TEST_F(SettingFile, ReadGivesTheValueWithoutItsLineBreak) {
    const std::pair<std::string, std::string> cases[] = {
        {"200\r\n", "200"}, {"MED\r\n", "MED"}, {"NO", "NO"}, {"", ""},
    };
    for (const auto& [bytes, value] : cases) {
        put("Data/spadesto.dat", bytes);
        std::string holder = "stale";
        // The holder starts as "stale" so that an empty expected value proves readsetting
        // overwrote it rather than left it alone.
        readsetting(holder, "\\Data\\spadesto.dat");
        EXPECT_EQ(holder, value) << bytes;
    }
    std::string holder = "stale";
    // A missing file reads as an empty value, not as the holder's old text.
    readsetting(holder, "\\Data\\missing.dat");
    EXPECT_EQ(holder, "");
}

TEST_F(SettingFile, WithoutReadBackTheHolderKeepsTheValueGiven) {
    put("Data/carddeck.dat", "1\r\n");
    std::string holder;
    // The trailing false turns off the read-back, so the holder takes the value given while the
    // file is still replaced.
    ASSERT_TRUE(writesetting(holder, "4", "\\Data\\carddeck.dat", false));
    EXPECT_EQ(holder, "4");
    EXPECT_EQ(raw("Data/carddeck.dat"), "4\r\n");
}

TEST_F(SettingFile, FailedWriteReadsTheKeptFileBack) {
    put("Data/golfsound.dat", "YES\r\n");
    // Only the Create step fails, with EROFS, so the existing "YES" file is kept untouched.
    platform::setWriteFaults([](platform::WriteStep step, const std::filesystem::path&) {
        return step == platform::WriteStep::Create ? EROFS : 0;
    });
    std::string holder;
    const bool written = writesetting(holder, "NO", "\\Data\\golfsound.dat");
    // The fault is cleared before any assertion runs, so a failing check cannot leave later tests
    // with a read-only folder.
    platform::setWriteFaults({});
    EXPECT_FALSE(written);
    EXPECT_EQ(holder, "YES");  // the holder tells what the file really holds
}

// A stored choice is what the file holds afterwards: the value when it was written, else the text
// the kept file still has.
TEST_F(SettingFile, StoredChoiceIsWhatTheFileHoldsAfterwards) {
    struct Case {
        const char* before;  // the file's bytes, null for no file
        bool fails;
        const char* stored;
    };
    const Case cases[] = {
        {"P\r\n", false, "C"}, {nullptr, false, "C"}, {"P\r\n", true, "P"}, {nullptr, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before ? c.before : "no file") + (c.fails ? ", failing" : ""));
        // Data is removed each round so the null-before cases really start with no file.
        std::filesystem::remove_all(folder / "Data");
        if (c.before) put("Data/firstroll.dat", c.before);
        // The lambda captures the case by reference and fails only the Write step, with ENOSPC.
        // With "P" already stored, a failed write therefore yields "P"; with no file at all it
        // yields "".
        platform::setWriteFaults([&](platform::WriteStep step, const std::filesystem::path&) {
            return c.fails && step == platform::WriteStep::Write ? ENOSPC : 0;
        });
        EXPECT_EQ(storesetting("C", "\\Data\\firstroll.dat"), c.stored);
        platform::setWriteFaults({});
    }
}

// soundon compares the exact text: no case folding and no trimming, so a trailing blank or CRLF
// turns it off.
TEST(SoundSwitch, OnlyExactYesIsOn) {
    const std::pair<const char*, bool> cases[] = {
        {"YES", true}, {"yes", false}, {"Yes", false}, {"NO", false},
        {"", false}, {"YES ", false}, {"YES\r\n", false},
    };
    for (const auto& [text, on] : cases) EXPECT_EQ(soundon(text), on) << text;
}

// The switch name is put between "\Data\" and "sound.dat".
TEST(SoundSwitch, FileNameFromTheSwitchName) {
    EXPECT_EQ(switchfile("hearts"), "\\Data\\heartssound.dat");
    EXPECT_EQ(switchfile("hanoi"), "\\Data\\hanoisound.dat");
}
