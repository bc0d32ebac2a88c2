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
#include "platform/forms/boxes.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/form4.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// Every window that belongs to another is transient for it at the window system's level, so that
// any window manager keeps it above its owner: the score and top-three windows, the suit choice
// and the settings of their games, the log-in window and the deck chooser as dialogs of their
// owner; every game that locks the main window as a window of its own (its own entry in the task
// bar) over the main window. Backgammon, which locks nothing, belongs to nothing, the main window
// staying within reach beside it. A box belongs to the topmost window of the chain it speaks for.
namespace {

using platform::Form;
using platform::loaded;

class OwnedWindows;

struct Owned {
    std::string name;
    std::type_index type;
    std::function<void(OwnedWindows&)> open;  // opens the owner and, as the user does, its window
    std::function<Form*()> window, owner;
};

template <class T>
std::function<Form*()> the() {
    return [] { return loaded<T>(); };
}

template <class Window, class Owner>
Owned owned(std::string name, std::function<void(OwnedWindows&)> open) {
    return {std::move(name), typeid(Window), std::move(open), the<Window>(), the<Owner>()};
}

class OwnedWindows : public ProgramTest, public ::testing::WithParamInterface<const Owned*> {
public:
    using ProgramTest::drag;
    using ProgramTest::settle;

    static const QWindow* handle(const Form* form) { return form ? form->topLevel()->windowHandle() : nullptr; }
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
    owned<Form3, Form1>("LogIn", [](OwnedWindows& t) { t.choose(t.mainWindow().change); }),
    owned<Form4, Form1>("Deck", [](OwnedWindows& t) { t.choose(t.mainWindow().changedeck); }),
    owned<heartsscore, hearts>("HeartsScore", [](OwnedWindows& t) { t.choose(t.game<hearts>().showscore); }),
    owned<Spadescore, spades>("SpadesScore", [](OwnedWindows& t) { t.choose(t.game<spades>().scorecard); }),
    owned<euchrescore, euchre>("EuchreScore", [](OwnedWindows& t) { t.choose(t.game<euchre>().score); }),
    owned<ginscore, gin>("GinScore", [](OwnedWindows& t) { t.choose(t.game<gin>().score); }),
    owned<backgammonscore, backgammon>("BackgammonScore",
                                       [](OwnedWindows& t) { t.choose(t.game<backgammon>().viewscore); }),
    owned<memoryscoresbig, memoryscorebig>("CardMemorizationHighScores",
                                           [](OwnedWindows& t) { t.choose(t.game<memoryscorebig>().highscores); }),
    owned<colorgamescores, colorgame>("ColorMemorizationHighScores",
                                      [](OwnedWindows& t) { t.choose(t.game<colorgame>().high); }),
    owned<hangmanhighs, hangman>("HangmanHighScores", [](OwnedWindows& t) { t.choose(t.game<hangman>().highs); }),
    owned<choosesuitcrazy8, crazy8s>("SuitChoice", playAnEight<OwnedWindows>),
    owned<tictacsettings, tictactoe>("TicTacToeSettings", [](OwnedWindows& t) { t.choose(t.game<tictactoe>().pref); }),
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
    EXPECT_EQ(handle(window)->transientParent(), handle(owner));
    EXPECT_EQ(owner->topLevel()->windowType(), Qt::Window) << "a game or the main window has its own entry";
    EXPECT_EQ(handle(owner)->transientParent(), handle(owner->belongsTo()));
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, OwnedWindows, ::testing::ValuesIn(rowsOf(kOwned)),
                         [](const auto& info) { return info.param->name; });

class GameOwners : public ProgramTest {};

// Every window the user meets that locks the window it belongs to, and is no game, is a row of the
// table above, so that a new dialog is checked too.
TEST_F(GameOwners, EveryDialogThatLocksItsOwnerIsChecked) {
    for (const gp::PlayedWindow& played : gp::playedWindows()) {
        if (!played.locks || played.played) continue;
        const bool listed = std::ranges::any_of(kOwned, [&](const Owned& row) { return row.type == played.type; });
        EXPECT_TRUE(listed) << played.name << " locks its owner, and no row above opens it";
    }
}

// Every game the chooser opens that locks the main window belongs to it, transient for it and
// with its own entry in the task bar; a game that locks nothing (Backgammon) belongs to nothing.
TEST_F(GameOwners, AGameThatLocksTheMainWindowShowsAboveIt) {
    boxes.allow("", platform::vbOK);
    for (const gp::PlayedWindow& played : gp::playedWindows()) {
        if (!played.played) continue;
        SCOPED_TRACE(played.name);
        Form& main = mainWindow();
        played.show();
        settle();
        const std::vector<Form*> forms = platform::loadedForms();
        const auto shown =
            std::ranges::find_if(forms, [&](Form* f) { return std::type_index(typeid(*f)) == played.type; });
        ASSERT_NE(shown, forms.end());
        Form& game = **shown;
        const Form* owner = played.locks && &game != &main ? &main : nullptr;
        EXPECT_EQ(game.belongsTo(), owner);
        EXPECT_EQ(OwnedWindows::handle(&game)->transientParent(), OwnedWindows::handle(owner));
        EXPECT_EQ(game.topLevel()->windowType(), Qt::Window);
        EXPECT_EQ(main.Enabled.get(), owner == nullptr);
        platform::unloadAll();
        settle();
    }
}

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
