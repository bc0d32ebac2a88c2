/*
 * Tests the user list in common. parseusers reads every name framed by "*1*" and "*2*", and
 * userstext writes such text. checkname decides whether a new name is accepted and gives the
 * reason when it is not. saveusers, loadusers, storedusercount and loadusersmended work with
 * Data/users.dat and Data/totalusers.dat. The file tests run in a fresh program folder.
 */
#include "common/users.h"

#include "program_folder.h"

#include "platform/files/files.h"

#include <cerrno>
#include <filesystem>

#include <string>
#include <vector>

using namespace common;

using Names = std::vector<std::string>;

// Each "*1*" starts an entry that runs to the next "*2*" after it. Text outside an entry and an
// entry with no close are dropped. Because the search for the close starts after the whole opening
// marker, "*1*2*abc*2*" gives "2*abc". A "*1*" inside an entry also starts an entry of its own.
TEST(UsersParse, OneNamePerMarkerPairInFileOrder) {
    struct Case { const char* what; std::string text; Names names; };
    const Case cases[] = {
        {"two entries", "*1*alpha*2*\r\n*1*beta*2*\r\n", {"alpha", "beta"}},
        {"empty text", "", {}},
        {"empty entry", "*1**2*\r\n", {""}},
        {"open without close", "*1*alpha\r\n", {}},
        {"close without open", "alpha*2*\r\n*1*beta*2*", {"beta"}},
        {"name beginning 2*", "*1*2*abc*2*\r\n", {"2*abc"}},
        {"marker inside a name", "*1*x*1*y*2*\r\n", {"x*1*y", "y"}},
        {"close inside a name", "*1*a*2*b*2*\r\n", {"a"}},
        {"blanks and punctuation", "*1*   *2*\r\n*1*o'Neil, J.*2*\r\n", {"   ", "o'Neil, J."}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseusers(c.text), c.names) << c.what;
}

TEST(UsersParse, ManyNamesComeBackOnceEachInOrder) {
    Names names;
    for (int i = 0; i < 300; ++i) names.push_back("user" + std::to_string(i));
    // Round-trips 300 names through userstext and parseusers, checking that none is lost,
    // duplicated or reordered.
    EXPECT_EQ(parseusers(userstext(names)), names);
}

// Names already listed are refused in any letter case. An empty answer counts as cancelled. One or
// two blanks are refused, while three are accepted. The limit of 20 is counted in characters, not
// bytes. Any name that would parse back as a different list is Unreadable.
TEST(UsersName, AcceptanceRulesAndTheReasonForEachRefusal) {
    const Names listed{"alpha", "BETA"};
    struct Case { std::string answer; NameCheck check; };
    const Case cases[] = {
        {"gamma", NameCheck::Accepted},
        {"beta", NameCheck::Listed},                // listed in another case
        {"ALPHA", NameCheck::Listed},
        {"", NameCheck::Empty},                     // cancelled
        {" ", NameCheck::Blanks},
        {"  ", NameCheck::Blanks},
        {"   ", NameCheck::Accepted},
        {std::string(20, 'n'), NameCheck::Accepted},
        {std::string(21, 'n'), NameCheck::TooLong},
        {"\xC3\xA9" + std::string(19, 'e'), NameCheck::Accepted},   // twenty characters, twenty-one bytes
        {"x*1*y", NameCheck::Unreadable},           // would come back as two names
        {"a*2*b", NameCheck::Unreadable},           // would come back cut short
        {"1*x", NameCheck::Unreadable},             // its entry holds a second opening marker
        {"x*2", NameCheck::Unreadable},             // its entry closes early
        {"2*abc", NameCheck::Accepted},
        {"*", NameCheck::Accepted},
        {"a*", NameCheck::Accepted},
    };
    for (const auto& c : cases) EXPECT_EQ(checkname(c.answer, listed), c.check) << '"' << c.answer << '"';
    // With nobody listed, a name that would otherwise clash is simply accepted.
    EXPECT_EQ(checkname("alpha", {}), NameCheck::Accepted);
}

TEST(UsersName, UnicodeCaseIsIgnoredToo) {
    // Case is ignored beyond ASCII too: "Élan" matches a listed "élan".
    EXPECT_EQ(checkname("\xC3\x89lan", {"\xC3\xA9lan"}), NameCheck::Listed);
}

using UsersFiles = ProgramFolder;

// Each entry ends in CRLF and the list ends with an extra empty line. The count file holds the
// number of names as one line.
TEST_F(UsersFiles, SaveWritesEntriesWithAFinalEmptyLineAndTheCount) {
    saveusers({"alpha", "beta"});
    EXPECT_EQ(raw("Data/totalusers.dat"), "2\r\n");
    EXPECT_EQ(raw("Data/users.dat"), "*1*alpha*2*\r\n*1*beta*2*\r\n\r\n");
    EXPECT_EQ(loadusers(), (Names{"alpha", "beta"}));
    EXPECT_EQ(storedusercount(), 2);
}

// Saving an empty list rewrites both files rather than leaving the last list in place.
TEST_F(UsersFiles, EmptyListIsSavedNotKept) {
    saveusers({"alpha"});
    saveusers({});
    EXPECT_EQ(raw("Data/totalusers.dat"), "0\r\n");
    EXPECT_EQ(raw("Data/users.dat"), "\r\n");
    EXPECT_EQ(loadusers(), Names{});
}

TEST_F(UsersFiles, MissingFilesAndBadCountReadAsNobody) {
    EXPECT_EQ(loadusers(), Names{});
    EXPECT_EQ(storedusercount(), 0);
    // A count that is not a number reads as 0.
    put("Data/totalusers.dat", "two\r\n");
    EXPECT_EQ(storedusercount(), 0);
}

TEST_F(UsersFiles, TheListCountsTheNamesNotTheCountFile) {
    put("Data/totalusers.dat", "5\r\n");
    put("Data/users.dat", "*1*alpha*2*\r\n*1*beta*2*\r\n\r\n");
    // loadusers counts the parsed names and ignores a count file that says 5.
    EXPECT_EQ(loadusers().size(), 2u);
}

// The list is written before the count, so a save that fails on the list leaves both files as they
// were, and a save stopped between the two leaves a count that the next load mends from the list.
TEST_F(UsersFiles, TheListIsWrittenFirstAndALoadMendsTheCount) {
    saveusers({"alpha", "beta", "gamma"});
    // Only creating users.dat fails, so the count file could still be written if it came first.
    platform::setWriteFaults([](platform::WriteStep step, const std::filesystem::path& target) {
        return step == platform::WriteStep::Create && target.filename() == "users.dat" ? EROFS : 0;
    });
    // The failed save's error text is captured and discarded so it stays out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveusers({"alpha", "beta"}));
    testing::internal::GetCapturedStderr();
    platform::setWriteFaults({});
    EXPECT_EQ(raw("Data/users.dat"), "*1*alpha*2*\r\n*1*beta*2*\r\n*1*gamma*2*\r\n\r\n");
    EXPECT_EQ(raw("Data/totalusers.dat"), "3\r\n");

    // Two names are stored, then counts that are too high, zero, unreadable and correct are tried
    // in turn. Each load returns the two names and rewrites the count as "2".
    put("Data/users.dat", "*1*alpha*2*\r\n*1*beta*2*\r\n\r\n");
    const char* counts[] = {"3\r\n", "0\r\n", "two\r\n", "2\r\n"};
    for (const char* count : counts) {
        put("Data/totalusers.dat", count);
        EXPECT_EQ(loadusersmended(), (Names{"alpha", "beta"})) << count;
        EXPECT_EQ(raw("Data/totalusers.dat"), "2\r\n") << count;
    }
}
