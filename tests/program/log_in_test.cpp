#include "program_test.h"

#include "common/playername.h"
#include "games/hearts/hearts.h"
#include "shell/form3.h"

// The name a user logs in under is the one every game seats them under, for the rest of the run.
namespace {

using LogInPlay = ProgramTest;

TEST_F(LogInPlay, AfterLoggingInAsAlphaHeartsSeatsAlpha) {
    startProgram();
    Form1& main = mainWindow();
    EXPECT_EQ(common::playername(), "Guest");

    choose(main.change);
    Form3& login = *platform::loaded<Form3>();
    boxes.expectInput("alpha", "Enter Name");
    press(login.Command1);  // Add User
    login.List1.ListIndex = 0;
    press(login.Command3);  // Log In
    settle();
    ASSERT_EQ(platform::loaded<Form3>(), nullptr);

    const hearts& table = game<hearts>();
    EXPECT_EQ(table.Label5.Caption, "alpha");
    EXPECT_EQ(common::playername(), "alpha");
}

}  // namespace
