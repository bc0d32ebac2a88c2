#include "game_endings.h"
#include "program_test.h"

#include "games/backgammon/backgammon.h"
#include "games/backgammon/backgammonscore.h"
#include "games/crazy8s-war/choosesuitcrazy8.h"
#include "games/crazy8s-war/crazy8s.h"
#include "games/crazy8s-war/crazy8s_builder.h"
#include "games/euchre/euchre.h"
#include "games/euchre/euchrescore.h"
#include "games/gin/gin.h"
#include "games/gin/ginscore.h"
#include "games/hearts/hearts.h"
#include "games/hearts/heartsscore.h"
#include "games/memory/colorgame.h"
#include "games/memory/colorgamescores.h"
#include "games/memory/memoryscorebig.h"
#include "games/memory/memoryscoresbig.h"
#include "games/spades/spades.h"
#include "games/spades/spadescore.h"
#include "games/tictactoe-hangman/hangman.h"
#include "games/tictactoe-hangman/hangmanhighs.h"
#include "games/tictactoe-hangman/tictacsettings.h"
#include "games/tictactoe-hangman/tictactoe.h"
#include "platform/boxes.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/form4.h"

#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

// Every window that belongs to another is a dialog of it at the window system's level, so that any
// window manager keeps it above its owner: the score and top-three windows, the suit choice and
// the settings of their games, the log-in window and the deck chooser of the main window. A game
// window belongs to nothing there, the main window then staying within reach beside Backgammon.
// A box belongs to the topmost window of the chain it speaks for.
namespace {

using platform::Form;
using platform::loaded;

class OwnedWindows;

struct Owned {
    std::string name;
    std::function<void(OwnedWindows&)> open;  // opens the owner and, as the user does, its window
    std::function<Form*()> window, owner;
};

template <class T>
std::function<Form*()> the() {
    return [] { return loaded<T>(); };
}

class OwnedWindows : public ProgramTest, public ::testing::WithParamInterface<const Owned*> {
public:
    using ProgramTest::drag;
    using ProgramTest::settle;

    static const QWindow* handle(const Form& form) { return form.topLevel()->windowHandle(); }
};

// The user plays an eight: the suit choice opens.
template <class Test>
void playAnEight(Test& t) {
    crazy8s& c = t.template game<crazy8s>();
    c.dealKnown(crazy8stest::deck("8C 8D 2S 3S 4S 5S 6S", "8S 4D 5D 6D 7D 9D KC", "2H"));
    t.settle();
    t.drag(c.Image1[crazy8stest::image(c.table, "8C")], c.Image2);
}

const Owned kOwned[] = {
    {"LogIn", [](OwnedWindows& t) { t.choose(t.mainWindow().change); }, the<Form3>(), the<Form1>()},
    {"Deck", [](OwnedWindows& t) { t.choose(t.mainWindow().changedeck); }, the<Form4>(), the<Form1>()},
    {"HeartsScore", [](OwnedWindows& t) { t.choose(t.game<hearts>().showscore); }, the<heartsscore>(),
     the<hearts>()},
    {"SpadesScore", [](OwnedWindows& t) { t.choose(t.game<spades>().scorecard); }, the<Spadescore>(),
     the<spades>()},
    {"EuchreScore", [](OwnedWindows& t) { t.choose(t.game<euchre>().score); }, the<euchrescore>(), the<euchre>()},
    {"GinScore", [](OwnedWindows& t) { t.choose(t.game<gin>().score); }, the<ginscore>(), the<gin>()},
    {"BackgammonScore", [](OwnedWindows& t) { t.choose(t.game<backgammon>().viewscore); }, the<backgammonscore>(),
     the<backgammon>()},
    {"CardMemorizationHighScores", [](OwnedWindows& t) { t.choose(t.game<memoryscorebig>().highscores); },
     the<memoryscoresbig>(), the<memoryscorebig>()},
    {"ColorMemorizationHighScores", [](OwnedWindows& t) { t.choose(t.game<colorgame>().high); },
     the<colorgamescores>(), the<colorgame>()},
    {"HangmanHighScores", [](OwnedWindows& t) { t.choose(t.game<hangman>().highs); }, the<hangmanhighs>(),
     the<hangman>()},
    {"SuitChoice", playAnEight<OwnedWindows>, the<choosesuitcrazy8>(), the<crazy8s>()},
    {"TicTacToeSettings", [](OwnedWindows& t) { t.choose(t.game<tictactoe>().pref); }, the<tictacsettings>(),
     the<tictactoe>()},
};

TEST_P(OwnedWindows, AWindowIsADialogOfTheWindowItBelongsTo) {
    const Owned& row = *GetParam();
    boxes.allow("", platform::vbOK);
    row.open(*this);
    settle();
    Form* window = row.window();
    Form* owner = row.owner();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(window->Visible.get());
    EXPECT_EQ(window->belongsTo(), owner);
    EXPECT_EQ(window->topLevel()->windowType(), Qt::Dialog);
    EXPECT_EQ(handle(*window)->transientParent(), handle(*owner));
    EXPECT_EQ(handle(*owner)->transientParent(), nullptr) << "a game or the main window belongs to nothing";
    EXPECT_EQ(owner->topLevel()->windowType(), Qt::Window);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, OwnedWindows, ::testing::ValuesIn(rowsOf(kOwned)),
                         [](const auto& info) { return info.param->name; });

class BoxOwners : public ProgramTest {
public:
    using ProgramTest::drag;
    using ProgramTest::settle;
};

// The box a game asks while its score window shows belongs to the score window, and the notice
// of the suit picked to the suit choice that shows; once the choice has gone, the computer's notice
// belongs to the game; the log-in window's own boxes to it.
TEST_F(BoxOwners, ABoxBelongsToTheTopmostWindowOfTheChainItSpeaksFor) {
    struct Case {
        std::string prompt;
        std::function<void(BoxOwners&)> play;
        std::function<Form*()> owner;
    };
    const Case cases[] = {
        {" Wins! Play again?",
         [](BoxOwners& t) { endHeartsGame(t); },
         the<heartsscore>()},
        {"The Suit is now clubs",
         [](BoxOwners& t) {
             playAnEight(t);
             t.press(platform::window<choosesuitcrazy8>().Image3);
         },
         the<choosesuitcrazy8>()},
        {"The suit is now diamonds",
         [](BoxOwners& t) {
             playAnEight(t);
             t.press(platform::window<choosesuitcrazy8>().Image3);
         },
         the<crazy8s>()},
        {"Enter Your Name",
         [](BoxOwners& t) {
             t.choose(t.mainWindow().change);
             t.press(loaded<Form3>()->Command1);
         },
         the<Form3>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        Form* owner = nullptr;
        bool asked = false;
        boxes.answerWith([&](const platform::BoxRequest& box) {
            if (box.prompt.find(c.prompt) != std::string::npos) {
                asked = true;
                owner = const_cast<Form*>(box.owner);
                EXPECT_EQ(owner, c.owner());
            }
            return platform::BoxReply{(box.style & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK, {}};
        });
        c.play(*this);
        EXPECT_TRUE(asked);
        boxes.answerWith({});
        platform::unloadAll();
        settle();
    }
}

}  // namespace
