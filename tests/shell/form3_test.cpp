/*
 * Drives the log-in window, reached from the main window's change menu, against stored user files:
 * listing names, adding and removing users, logging in and saving on close. Names are stored one
 * per line as "*1*name*2*" ending in CRLF, followed by an empty CRLF line, and a separate file
 * holds the count. Every test starts with the main window open and writes both files before
 * opening the log-in window, so each case sees exactly its own data.
 */
#include "shell_test.h"

#include "common/playername.h"
#include "shell/form1.h"
#include "shell/form3.h"

namespace {

constexpr std::string_view kUsers = "\\Data\\users.dat";
constexpr std::string_view kCount = "\\Data\\totalusers.dat";

class LogIn : public ShellTest {
protected:
    // The main window is opened before each test because the log-in window is only reached through
    // its menu.
    void SetUp() override {
        ShellTest::SetUp();
        main = &open<Form1>();
    }
    // Writes both files as given, so a case can make the count disagree with the names or be
    // unreadable.
    void storeUsers(std::string_view users, std::string_view count) {
        writeFile(kUsers, users);
        writeFile(kCount, count);
    }
    Form3& openLogIn() {
        chooseMenu(main->change);
        settle();
        return *platform::loaded<Form3>();
    }
    // List entries are indexed from 0 to ListCount() - 1.
    static std::vector<std::string> listed(const Form3& login) {
        std::vector<std::string> names;
        for (int i = 0; i < login.List1.ListCount(); ++i) names.push_back(login.List1.List(i));
        return names;
    }
    // Sets ListIndex to each matching entry in turn, so the last match stays selected; with no
    // match the selection is left as it was.
    void select(Form3& login, std::string_view name) {
        for (int i = 0; i < login.List1.ListCount(); ++i)
            if (login.List1.List(i) == name) login.List1.ListIndex = i;
    }
    Form1* main = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(LogIn, ListsTheStoredNamesInFileOrderWhateverTheCountSays) {
    struct Case {
        std::string_view users, count;
        Names expected;
    };
    // The count file is never used for listing: 2, 7 and "none" all give both names. A line with
    // an inner "*1*" yields two names, "x*1*y" and "y", and an empty names file lists nobody even
    // with a count of 3.
    const Case cases[] = {
        {"*1*alpha*2*\r\n*1*beta*2*\r\n\r\n", "2\r\n", {"alpha", "beta"}},
        {"*1*alpha*2*\r\n*1*beta*2*\r\n\r\n", "7\r\n", {"alpha", "beta"}},
        {"*1*alpha*2*\r\n*1*beta*2*\r\n\r\n", "none\r\n", {"alpha", "beta"}},
        {"*1*x*1*y*2*\r\n\r\n", "1\r\n", {"x*1*y", "y"}},
        {"", "3\r\n", {}},
    };
    for (const Case& c : cases) {
        storeUsers(c.users, c.count);
        Form3& login = openLogIn();
        EXPECT_EQ(listed(login), c.expected) << c.users;
        login.Unload();
        settle();
    }
}

// With both files removed the window must still open, with an empty list.
TEST_F(LogIn, MissingFilesListNobody) {
    removeFile(kUsers);
    removeFile(kCount);
    Form3& login = openLogIn();
    EXPECT_EQ(login.List1.ListCount(), 0);
}

// A refused name is never dropped without a word: a box says why. Only an empty answer stays
// silent, since the input box gives empty text for Cancel too.
TEST_F(LogIn, AddUserTakesOnlyAcceptableNewNamesAndSaysWhyItRefuses) {
    constexpr std::string_view kBlanks = "A name cannot be just one or two blanks.";
    constexpr std::string_view kTooLong = "A name can be at most 20 characters long.";
    constexpr std::string_view kListed = "That name is already in the list.";
    constexpr std::string_view kMarks = R"(A name cannot contain "*1*" or "*2*", begin with "1*" or end with "*2".)";
    struct Case {
        std::string answer;
        std::string_view says;  // empty: added, or Cancel
    };
    // Cases run in order on one window, so GAMMA is refused because gamma was added by the first
    // case; names match without regard to case, three blanks are allowed but one or two are not,
    // and 20 characters are allowed but 21 are not.
    const Case cases[] = {
        {"gamma", ""},
        {"beta", kListed},           // BETA is listed
        {"GAMMA", kListed},          // added above
        {"   ", ""},                 // three blanks
        {" ", kBlanks},
        {"  ", kBlanks},
        {"", ""},                    // Cancel
        {std::string(20, 'n'), ""},
        {std::string(21, 'm'), kTooLong},
        {"x*1*y", kMarks},           // would come back as two names
        {"ab*2*c", kMarks},          // would come back cut short
        {"1*x", kMarks},             // begins with 1*
        {"x*2", kMarks},             // ends with *2, the ending the box must name
        {"2*ok", ""},
    };
    storeUsers("*1*BETA*2*\r\n\r\n", "1\r\n");
    Form3& login = openLogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.answer + '"');
        const Names before = listed(login);
        // Queues the answer the input box gives; when a refusal is expected, its notice box is
        // queued after it.
        boxes.expectInput(c.answer, "Enter Name");
        if (!c.says.empty()) boxes.expect(std::string(c.says), platform::vbOK);
        const std::size_t shown = boxes.shown().size();
        click(login.Command1);
        boxes.verifyAllUsed();
        // An empty answer adds nothing and shows no notice, so only a non-empty answer with no
        // notice is expected in the list.
        const bool added = c.says.empty() && !c.answer.empty();
        Names expected = before;
        if (added) expected.push_back(c.answer);
        EXPECT_EQ(listed(login), expected);
        // One box more means only the input box appeared; two means the input box and then the
        // refusal notice.
        ASSERT_EQ(boxes.shown().size(), shown + (c.says.empty() ? 1 : 2));
        EXPECT_EQ(boxes.shown()[shown].prompt, "Enter Your Name");
        if (c.says.empty()) continue;
        const platform::BoxRequest& notice = boxes.shown().back();
        EXPECT_EQ(notice.prompt, c.says);
        EXPECT_EQ(notice.title, "Name Not Added");
        EXPECT_EQ(notice.style, platform::vbOKOnly + platform::vbInformation);
    }
}

TEST_F(LogIn, ClosingSavesTheListAndItsCount) {
    // The stored count of 5 is deliberately wrong: saving writes the list's real size.
    storeUsers("*1*alpha*2*\r\n\r\n", "5\r\n");
    Form3& login = openLogIn();
    boxes.expectInput("beta");
    click(login.Command1);
    close(login);
    settle();
    // Each name is saved as "*1*name*2*" with CRLF, then an empty CRLF line ends the file.
    EXPECT_EQ(fileText(kUsers), "*1*alpha*2*\r\n*1*beta*2*\r\n\r\n");
    EXPECT_EQ(fileText(kCount), "2\r\n");

    Form3& again = openLogIn();
    EXPECT_EQ(listed(again), (Names{"alpha", "beta"}));
}

TEST_F(LogIn, RemovingEveryUserSticks) {
    storeUsers("*1*alpha*2*\r\n\r\n", "1\r\n");
    Form3& login = openLogIn();
    select(login, "alpha");
    click(login.Command2);
    EXPECT_EQ(login.List1.ListCount(), 0);
    close(login);
    settle();
    EXPECT_EQ(fileText(kCount), "0\r\n");
    // With nobody left only the closing empty line is written, and reopening lists nobody.
    EXPECT_EQ(fileText(kUsers), "\r\n");
    EXPECT_EQ(openLogIn().List1.ListCount(), 0);
}

// With names listed, Remove without a selection says what it needs, as Log In does; with none
// listed there is nothing to select and nothing to say.
TEST_F(LogIn, RemoveWithNobodySelectedAsksForAUserWhenThereIsOne) {
    struct Case {
        std::string_view users;
        Names listed;
        bool asks;
    };
    const Case cases[] = {
        {"*1*alpha*2*\r\n*1*beta*2*\r\n\r\n", {"alpha", "beta"}, true},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users);
        // The count file is written from the expected list's size, so these cases always agree on
        // both files.
        storeUsers(c.users, std::to_string(c.listed.size()) + "\r\n");
        Form3& login = openLogIn();
        const std::size_t shown = boxes.shown().size();
        if (c.asks) boxes.expect("Select a User", platform::vbOK);
        click(login.Command2);
        boxes.verifyAllUsed();
        EXPECT_EQ(listed(login), c.listed);
        ASSERT_EQ(boxes.shown().size(), shown + (c.asks ? 1 : 0));
        if (c.asks) {
            EXPECT_EQ(boxes.shown().back().title, "Error");
            EXPECT_EQ(boxes.shown().back().style, platform::vbOKOnly + platform::vbInformation);
        }
        login.Unload();
        settle();
    }
}

TEST_F(LogIn, LogInNamesTheUserForEveryGameAndCloses) {
    storeUsers("*1*alpha*2*\r\n*1*beta*2*\r\n\r\n", "2\r\n");
    Form3& login = openLogIn();
    // The main window is disabled while the log-in window is open.
    EXPECT_FALSE(main->Enabled);
    select(login, "beta");
    click(login.Command3);
    settle();
    EXPECT_EQ(platform::loaded<Form3>(), nullptr);
    EXPECT_EQ(common::playername(), "beta");
    EXPECT_TRUE(main->Enabled);
    // Logging in leaves the count file as it was.
    EXPECT_EQ(fileText(kCount), "2\r\n");
}

TEST_F(LogIn, DoubleClickLogsInLikeTheButton) {
    storeUsers("*1*alpha*2*\r\n\r\n", "1\r\n");
    Form3& login = openLogIn();
    select(login, "alpha");
    doubleClick(login.List1);
    settle();
    EXPECT_EQ(platform::loaded<Form3>(), nullptr);
    EXPECT_EQ(common::playername(), "alpha");
}

TEST_F(LogIn, LogInWithNobodySelectedAsksForAUser) {
    storeUsers("*1*alpha*2*\r\n\r\n", "1\r\n");
    Form3& login = openLogIn();
    boxes.expect("Select a User", platform::vbOK);
    click(login.Command3);
    settle();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Error");
    EXPECT_EQ(boxes.shown()[0].style, platform::vbOKOnly + platform::vbInformation);
    EXPECT_EQ(platform::loaded<Form3>(), &login);
    // The refusal leaves the window open and the player name at "Guest", its value before anyone
    // logs in.
    EXPECT_EQ(common::playername(), "Guest");
}

// With the list empty there is nobody to select, so no box is shown and the window stays.
TEST_F(LogIn, LogInWithNobodyListedDoesNothing) {
    storeUsers("", "0\r\n");
    Form3& login = openLogIn();
    click(login.Command3);
    settle();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(platform::loaded<Form3>(), &login);
}

TEST_F(LogIn, NameLastsUntilTheProgramEnds) {
    storeUsers("*1*alpha*2*\r\n\r\n", "1\r\n");
    Form3& login = openLogIn();
    select(login, "alpha");
    click(login.Command3);
    settle();
    // Reopening and closing without logging in must not reset the name.
    close(openLogIn());
    settle();
    EXPECT_EQ(common::playername(), "alpha");
}

TEST_F(LogIn, ScalesOnSmallScreens) {
    struct Case {
        int width, height;
        float factor;
        double font;
    };
    // The factors differ from the game chooser's at the same screen sizes: 0.63 at 640 x 480 and
    // 0.78 at 800 x 600, with font 7 below 1024 x 768.
    const Case cases[] = {{640, 480, 0.63f, 7}, {800, 600, 0.78f, 7}, {1024, 768, 1.0f, 8.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        Form3& login = openLogIn();
        const double f = c.factor;
        EXPECT_DOUBLE_EQ(login.Left, 4770 * f);
        EXPECT_LE(login.Command3.Top + login.Command3.Height, login.ScaleHeight());
        EXPECT_DOUBLE_EQ(login.Command3.Top, 4680 * f);
        EXPECT_DOUBLE_EQ(login.Command2.Left, 2040 * f);
        EXPECT_DOUBLE_EQ(login.List1.Font.Size, c.font);
        EXPECT_DOUBLE_EQ(login.Command1.Font.Size, c.font);
        login.Unload();
        settle();
    }
}

}  // namespace
