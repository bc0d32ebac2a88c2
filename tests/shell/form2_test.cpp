/*
 * Drives the game chooser window through its menu entry, tree, label and pictures, and checks what
 * it shows and which windows it opens or closes. Each test reaches the chooser through
 * openChooser, which opens the main window, picks its select-game menu and calls settle() before
 * fetching the loaded chooser. Tree nodes are read by 1-based index up to Count, and
 * visiblePictures walks shell::games() in that list's order, so expected picture lists follow it.
 * A label click leads to the page viewer, whose address shownPage reads, and a picture click leads
 * to a game window.
 */
#include "shell_test.h"

#include "art/chooser.h"
#include "shell/catalog.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form5.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>


namespace {

class Chooser : public ShellTest {
protected:
    // The chooser is opened the way a user does, from the main window's menu, so each test also
    // covers that route; the returned reference is only good until the chooser is unloaded.
    Form2& openChooser() {
        Form1& main = open<Form1>();
        chooseMenu(main.selectgame);
        settle();
        return *platform::loaded<Form2>();
    }
    // Collects the picture name of every game whose picture control is visible, in shell::games()
    // order; an empty result means no game is on screen.
    std::vector<std::string> visiblePictures(Form2& chooser) {
        std::vector<std::string> shown;
        for (const shell::GameEntry& game : shell::games())
            if (chooser.picture(game).Visible) shown.emplace_back(game.picture);
        return shown;
    }
    // Gives an empty string when no viewer is loaded, so a test can compare against an expected
    // page without first checking for the viewer.
    std::string shownPage() {
        Form5* viewer = platform::loaded<Form5>();
        return viewer ? viewer->WebBrowser1.LocationURL() : std::string();
    }
    static QTreeWidget& treeWidget(platform::TreeView& tree) { return *static_cast<QTreeWidget*>(tree.widget()); }
    // Sets Qt's current item directly, with no click or key event, so the chooser is not told of
    // the change; if several nodes share the text, the last one wins.
    static void moveSelection(platform::TreeView& tree, std::string_view text) {
        for (int i = 1; i <= tree.Count(); ++i)
            if (tree.Nodes(i).Text.get() == text) treeWidget(tree).setCurrentItem(tree.Nodes(i).item());
    }
    // For example "golf" resolves "\Data\golf.html", the same path form the viewer is expected to
    // show.
    static std::string pageFile(std::string_view page) {
        return platform::resolve("\\Data\\" + std::string(page) + ".html").string();
    }
};

// The 27 expected texts are 3 group entries and 24 games (8 multi player, 7 solitaire, 9 other),
// each game right after its group.
TEST_F(Chooser, OpensWithEveryGameListedUnderItsExpandedGroupAndNothingShown) {
    Form2& chooser = openChooser();
    std::vector<std::string> texts;
    for (int i = 1; i <= chooser.TreeView1.Count(); ++i) {
        platform::Node& node = chooser.TreeView1.Nodes(i);
        texts.push_back(node.Text);
        // Only entries that groupByText recognises as groups must be expanded; game entries have
        // no children.
        if (shell::groupByText(node.Text.get())) {
            EXPECT_TRUE(node.Expanded) << node.Text;
        }
    }
    const std::vector<std::string> expected{
        "Multi Player Card Games", "Spades", "Hearts", "Crazy 8s", "War", "Euchre", "Gin Rummy",
        "Card Memorization (Small)", "Card Memorization (Big)", "Solitaire Card Games", "Card Memorization",
        "Interlock Puzzle", "Nestor", "Calculation", "Golf", "Forty Thieves", "Accordion", "Other Games",
        "Backgammon", "Color Memorization", "Fore and Aft", "Tic-Tac-Toe", "Towers of Hanoi (Small)",
        "Towers of Hanoi (Medium)", "Towers of Hanoi (Large)", "Sea War", "Hangman"};
    EXPECT_EQ(texts, expected);
    // Nothing is selected yet, so no picture and no label may show until a node is clicked.
    EXPECT_TRUE(visiblePictures(chooser).empty());
    EXPECT_FALSE(chooser.Label1.Visible);
    EXPECT_EQ(chooser.Label1.Caption, "Game Rules");
    EXPECT_TRUE(chooser.Enabled);
}

TEST_F(Chooser, SelectingAGameShowsOnlyItsPictureAndCaption) {
    Form2& chooser = openChooser();
    // Games are clicked one after another on the same chooser, so each step also checks that the
    // previous game's picture was hidden.
    for (const shell::GameEntry& game : shell::games()) {
        clickNode(chooser.TreeView1, game.text);
        EXPECT_EQ(visiblePictures(chooser), std::vector<std::string>{std::string(game.picture)}) << game.text;
        // Compares image sizes only, as a cheap check that the picture holds that game's art
        // rather than another's.
        EXPECT_EQ(chooser.picture(game).Picture->image().size(), art::gamePicture(game.picture).size()) << game.text;
        EXPECT_EQ(chooser.Label1.Caption, std::string(game.caption));
        EXPECT_TRUE(chooser.Label1.Visible);
    }
}

// Hearts is clicked first, then each group in turn; a group entry must hide nothing and change no
// caption.
TEST_F(Chooser, GroupEntryKeepsTheLastGameOnScreen) {
    Form2& chooser = openChooser();
    clickNode(chooser.TreeView1, "Hearts");
    for (std::string_view group : {"Multi Player Card Games", "Solitaire Card Games", "Other Games"}) {
        clickNode(chooser.TreeView1, group);
        EXPECT_EQ(visiblePictures(chooser), std::vector<std::string>{"heartspic"}) << group;
        EXPECT_EQ(chooser.Label1.Caption, "How to play Hearts");
    }
}

// With no game chosen yet, the label shows its "Game Rules" caption but has no page behind it, so
// no viewer is loaded.
TEST_F(Chooser, GroupEntryFirstShowsTheDesignCaptionWhichOpensNothing) {
    Form2& chooser = openChooser();
    clickNode(chooser.TreeView1, "Other Games");
    EXPECT_TRUE(chooser.Label1.Visible);
    EXPECT_EQ(chooser.Label1.Caption, "Game Rules");
    click(chooser.Label1);
    settle();
    EXPECT_EQ(platform::loaded<Form5>(), nullptr);
}

TEST_F(Chooser, LabelOpensThePageOfItsCaptionAndTheChooserStays) {
    struct Case {
        std::string_view text, page;
    };
    // Several entries share a page: the three Towers of Hanoi sizes all open "hanoi", and both
    // small and big Card Memorization open "compmemory".
    const Case cases[] = {
        {"Hearts", "hearts"},
        {"Card Memorization", "scorememory"},
        {"Card Memorization (Big)", "compmemory"},
        {"Card Memorization (Small)", "compmemory"},
        {"Towers of Hanoi (Small)", "hanoi"},
        {"Towers of Hanoi (Medium)", "hanoi"},
        {"Towers of Hanoi (Large)", "hanoi"},
        {"Accordion", "accordian"},
        {"Gin Rummy", "gin"},
        {"Color Memorization", "colormem"},
    };
    Form2& chooser = openChooser();
    for (const Case& c : cases) {
        clickNode(chooser.TreeView1, c.text);
        click(chooser.Label1);
        settle();
        EXPECT_EQ(shownPage(), pageFile(c.page)) << c.text;
        // Opening a page must leave the very same chooser loaded, not a rebuilt one.
        EXPECT_EQ(platform::loaded<Form2>(), &chooser);
    }
}

// The label's caption is only shown: the game the chooser shows decides the page, also after a
// group entry, and whatever the caption has come to read.
TEST_F(Chooser, LabelOpensThePageOfTheGameShownWhateverItsCaptionReads) {
    struct Case {
        std::string_view game, then, caption, page;
    };
    // Each case chooses a game, then clicks a node (the same game or a group), then overwrites the
    // caption; the page expected is always the game's, as in Golf opening "golf" while the caption
    // reads Hearts.
    const Case cases[] = {
        {"Golf", "Golf", "How to play Hearts", "golf"},
        {"Towers of Hanoi (Large)", "Other Games", "How to play Card Memorization", "hanoi"},
        {"Card Memorization", "Solitaire Card Games", "Game Rules", "scorememory"},
    };
    Form2& chooser = openChooser();
    for (const Case& c : cases) {
        clickNode(chooser.TreeView1, c.game);
        clickNode(chooser.TreeView1, c.then);
        chooser.Label1.Caption = std::string(c.caption);
        click(chooser.Label1);
        settle();
        EXPECT_EQ(shownPage(), pageFile(c.page)) << c.game;
    }
}

TEST_F(Chooser, ComingBackFromTheViewerClearsTheLoadingLabelAgain) {
    Form2& chooser = openChooser();
    Form1& main = *platform::loaded<Form1>();
    clickNode(chooser.TreeView1, "Golf");
    click(chooser.Label1);
    settle();
    // Stops the test here if the viewer did not become active, since the close below dereferences
    // the loaded viewer.
    ASSERT_EQ(platform::activeForm(), platform::loaded<Form5>());
    // The main window's loading text is set by hand while the viewer is up, so the check below
    // shows that reactivating the chooser clears it.
    main.Label3.Caption = "Loading Game List...";

    close(*platform::loaded<Form5>());
    settle();
    EXPECT_EQ(platform::activeForm(), &chooser);
    EXPECT_EQ(main.Label3.Caption, "");
}

TEST_F(Chooser, KeyReleasedInTheTreeSelectsAsAClickDoes) {
    Form2& chooser = openChooser();
    clickNode(chooser.TreeView1, "Nestor");
    moveSelection(chooser.TreeView1, "Forty Thieves");  // as the arrow keys do
    // Moving the selection alone does not update the chooser: Nestor's picture is still the one
    // shown.
    EXPECT_EQ(visiblePictures(chooser), std::vector<std::string>{"nestorpic"});
    keyUp(chooser.TreeView1, Qt::Key_Down);
    EXPECT_EQ(visiblePictures(chooser), std::vector<std::string>{"fortythievespic"});
    EXPECT_EQ(chooser.Label1.Caption, "How to play Forty Thieves");
}

TEST_F(Chooser, ClickOrKeyWithNothingSelectedDoesNothing) {
    Form2& chooser = openChooser();
    // Clears the current item so both the key release and the click below find no node to act on.
    treeWidget(chooser.TreeView1).setCurrentItem(nullptr);
    keyUp(chooser.TreeView1, Qt::Key_Down);
    chooser.TreeView1.userClickNode(nullptr);  // a click on empty space
    EXPECT_FALSE(chooser.Label1.Visible);
    EXPECT_TRUE(visiblePictures(chooser).empty());
}

TEST_F(Chooser, CloseBoxLeavesTheMainWindowEnabled) {
    Form2& chooser = openChooser();
    Form1& main = *platform::loaded<Form1>();
    // The main window is disabled by hand to stand for a game window; closing the chooser must
    // enable it again.
    main.Enabled = false;  // as a game window leaves it
    close(chooser);
    settle();
    EXPECT_EQ(platform::loaded<Form2>(), nullptr);
    EXPECT_TRUE(main.Enabled);
}

TEST_F(Chooser, ReopenedChooserIsBuiltAfresh) {
    Form2& chooser = openChooser();
    clickNode(chooser.TreeView1, "Golf");
    close(chooser);
    settle();

    Form2& again = openChooser();
    // 27 nodes again (3 groups and 24 games), with no picture or label left over from the Golf
    // choice before the close.
    EXPECT_EQ(again.TreeView1.Count(), 27);
    EXPECT_TRUE(visiblePictures(again).empty());
    EXPECT_FALSE(again.Label1.Visible);
}

TEST_F(Chooser, ScalesItselfAndItsControlsOnSmallScreens) {
    struct Case {
        int width, height;
        float factor;
        double labelFont, treeFont;
    };
    // At 1024 x 768 and above the factor is 1 and the larger fonts apply; below, sizes shrink by
    // 0.9 or 0.78 and fonts drop to 10 and 7, as in a width of 9945 x 0.78.
    const Case cases[] = {
        {640, 480, 0.78f, 10, 7}, {800, 600, 0.9f, 10, 7}, {1024, 768, 1.0f, 12, 8.25}, {1152, 864, 1.0f, 12, 8.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        Form2& chooser = open<Form2>();
        // The factor is a float widened to double, so the expected products carry the float's
        // rounding of values such as 0.78.
        const double f = c.factor;
        EXPECT_DOUBLE_EQ(chooser.Width, 9945 * f);
        // Besides the exact scaled positions, both frames must still fit inside the scaled client
        // area.
        EXPECT_LE(chooser.Frame1.Top + chooser.Frame1.Height, chooser.ScaleHeight());
        EXPECT_LE(chooser.Frame2.Left + chooser.Frame2.Width, chooser.ScaleWidth());
        EXPECT_DOUBLE_EQ(chooser.Frame2.Left, 4800 * f);
        EXPECT_DOUBLE_EQ(chooser.TreeView1.Height, 4935 * f);
        EXPECT_DOUBLE_EQ(chooser.Label1.Top, 4200 * f);
        EXPECT_DOUBLE_EQ(chooser.euchrepic.Left, 360 * f);
        EXPECT_DOUBLE_EQ(chooser.calculationpic.Height, 2655 * f);
        EXPECT_DOUBLE_EQ(chooser.Label1.Font.Size, c.labelFont);
        EXPECT_DOUBLE_EQ(chooser.TreeView1.Font.Size, c.treeFont);
        chooser.Unload();
        settle();
    }
}

TEST_F(Chooser, PictureOpensItsGameAndTheChooserGoes) {
    int launched = 0;
    // A fresh chooser is opened for each game because clicking a picture unloads it.
    for (const shell::GameEntry& game : shell::games()) {
        if (!game.open) continue;
        SCOPED_TRACE(std::string(game.text));
        Form2& chooser = openChooser();
        clickNode(chooser.TreeView1, game.text);
        // The number of loaded forms is taken before the click: afterwards the game window is
        // added and the chooser removed, so the count is unchanged.
        const auto before = platform::loadedForms().size();
        // A game that starts at its first activation opens with its first question.
        if (game.text == "Spades") boxes.expect("Bidding", platform::vbOK);
        click(chooser.picture(game));
        // Checked before settle(), so the chooser is already gone right after the click returns.
        EXPECT_EQ(platform::loaded<Form2>(), nullptr);
        settle();
        EXPECT_EQ(platform::loadedForms().size(), before);  // the game came, the chooser went
        platform::Form* active = platform::activeForm();
        ASSERT_NE(active, nullptr);
        EXPECT_NE(active, platform::loaded<Form1>());
        EXPECT_TRUE(active->Visible);
        // The game locked it once it became active; Backgammon never does.
        EXPECT_EQ(platform::loaded<Form1>()->Enabled.get(), game.text == "Backgammon");
        active->Unload();
        settle();
        ++launched;
    }
    // A run in which no entry has an open action counts as skipped rather than passed.
    if (launched == 0) GTEST_SKIP() << "no game window is built yet";
}

}  // namespace

namespace {

// Sends the event synchronously to the widget, with the left button as the event's button and held
// as the buttons still pressed, which is Qt::NoButton for a release.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint px, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(px), QPointF(widget->mapToGlobal(px)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(Chooser, RealClickOnAPictureReachesIt) {
    Form2& chooser = openChooser();
    clickNode(chooser.TreeView1, "Backgammon");
    bool clicked = false;
    chooser.backgammonpic.Click = [&] { clicked = true; };
    // The events go to the frame's widget, not to the picture, so the handler firing shows the
    // frame passes a click at that point on to the picture there.
    QWidget* frame = chooser.Frame2.widget();
    // The picture's Left, Top, Width and Height are divided by 15 to get the point of its centre
    // within the frame widget.
    const QPoint centre(int((chooser.backgammonpic.Left + chooser.backgammonpic.Width / 2) / 15),
                        int((chooser.backgammonpic.Top + chooser.backgammonpic.Height / 2) / 15));
    sendMouse(frame, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendMouse(frame, QEvent::MouseButtonRelease, centre, Qt::NoButton);
    EXPECT_TRUE(clicked);
}

}  // namespace
