/*
 * Window tests for the hangman game: layout at opening, menus, scoring, the win and loss
 * questions, the word-list checks, sound and scaling on small screens. Each test seeds the word
 * list and stored table through the fixture, plays by clicking letter buttons, and compares tiles,
 * gallows and keyboard as strings. The local buttons helper builds the keyboard string that the
 * fixture's letters helper is expected to read. Message boxes are scripted with their answers
 * before the click that raises them, and verifyAllUsed afterwards checks that the script was used
 * up.
 */
#include "hangman_fixture.h"

#include "platform/files/files.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

namespace {

constexpr const char* kWon = "You Win, Keep Playing?";
constexpr const char* kLost = "You Lost, Play Again?";
constexpr const char* kBadList = "The word list easywords.dat is missing or damaged.";

// The letter buttons after these guesses: the guessed ones used, the others upper case while the
// puzzle is in play and lower case once it is over.
std::string buttons(std::string_view guessed, bool inPlay = true) {
    // For example, buttons("a") gives "-BCDEFGHIJKLMNOPQRSTUVWXYZ", and buttons("kite", false)
    // gives lower case with '-' at e, i, k and t.
    std::string shown;
    for (char c = 'a'; c <= 'z'; ++c)
        shown += guessed.find(c) != std::string_view::npos ? '-' : inPlay ? static_cast<char>(std::toupper(c)) : c;
    return shown;
}

// A stored table low enough that a 4000 or 2000 score enters it, letting tests see whether a score
// was offered.
const std::vector<std::string> kLowTable{"Hazel", "3000", "Rufus", "2000", "Tilly", "1000"};

TEST_F(HangmanTest, OpensWithThePuzzleLaidOut) {
    hangman& w = openHangman("tea pot");
    EXPECT_EQ(w.Caption.get(), "Hangman");
    EXPECT_EQ(w.ScaleWidth(), 12000);
    EXPECT_EQ(w.ScaleHeight(), 6465);
    EXPECT_EQ(w.Label3.Caption.get(), "Guest");
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 0");
    EXPECT_EQ(w.Label1.Caption.get(), "Category: Thing");
    EXPECT_EQ(tiles(w), "___ ___");
    EXPECT_EQ(gallows(w), 1);
    EXPECT_EQ(letters(w), buttons(""));
    // tea pot has six letter places to find; the gap between its words is not counted.
    EXPECT_EQ(w.table.letterstofind, 6);
    EXPECT_TRUE(w.onsound.Checked.get());
    EXPECT_FALSE(platform::loaded<gp::mainstandin>()->Enabled.get());
    EXPECT_EQ(heldtable(w), storedtable()) << "the table is loaded with the puzzle";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HangmanTest, MenusStandInTheirDesignOrder) {
    hangman& w = openHangman("tea pot");
    // Top-level menus first, then each submenu in order, with "-" standing for a separator.
    EXPECT_EQ(gp::menuCaptions(w), (std::vector<std::string>{"File", "View", "Sound", "Help"}));
    EXPECT_EQ(gp::menuCaptions(w.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(w.view), std::vector<std::string>{"High Scores"});
    EXPECT_EQ(gp::menuCaptions(w.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(w.help), std::vector<std::string>{"Rules"});
}

TEST_F(HangmanTest, EachAnswerHasATilePerCharacterAndEachCategoryItsCaption) {
    // Each answer, its category and the tiles expected: one '_' per letter and one ' ' per gap.
    const struct {
        const char* word;
        const char* category;
        const char* tiles;
    } puzzles[] = {
        {"a", "Place", "_"},
        {"fifteen letters", "Person", "_______ _______"},
        {"old king cole", "Title", "___ ____ ____"},
        {"kite", "Thing", "____"},
    };
    // The opening puzzle only gives a running game; each pass below replaces it through New Game.
    hangman& w = openHangman("bus stop", "Place");
    for (const auto& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.word);
        nextanswer(puzzle.word, puzzle.category);
        // New Game picks up the answer that nextanswer has just written.
        chooseMenu(w.startnewgame);
        EXPECT_EQ(tiles(w), puzzle.tiles);
        EXPECT_EQ(w.Label1.Caption.get(), std::string("Category: ") + puzzle.category);
    }
}

TEST_F(HangmanTest, ALetterRevealsEveryPlaceItHoldsAtOnceForAThousandEach) {
    hangman& w = openHangman("banana split");
    guess(w, "a");
    // a sits in three places in banana split, so one click reveals all three and scores 3000.
    EXPECT_EQ(tiles(w), "_a_a_a _____");
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 3000");
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"}) << "one sound for the three";
    EXPECT_EQ(letters(w), buttons("a"));
    EXPECT_EQ(gallows(w), 1);

    guess(w, "a");
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 3000") << "a used letter takes no click";
    // The repeated click also plays no sound.
    EXPECT_EQ(sounds.played().size(), 1u);

    // q misses and n reveals two places, adding 2000 for a total of 5000.
    guess(w, "qn");
    EXPECT_EQ(tiles(w), "_anana _____");
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 5000");
    EXPECT_EQ(gallows(w), 2) << "a miss costs no points but draws the gallows on";
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"flick.wav", "squirt.wav", "flick.wav"}));
}

// Whatever the answer, the score was offered first and is 0 afterwards.
TEST_F(HangmanTest, TheSixthWrongGuessRevealsTheAnswerAndAsksTheLossQuestion) {
    // The same loss is played once per answer to the question, each pass in a freshly opened game.
    for (const int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer == vbYes ? "Yes" : "No");
        storetable(kLowTable);
        hangman& w = openHangman("tea pot");
        // Counts the miss sound over everything played so far; subtracting the count from before
        // this pass gives the pass's own misses.
        const auto misses = [&] { return std::ranges::count(sounds.played(), "squirt.wav"); };
        const auto missedBefore = misses();
        // t is found twice, so 2000 is the score offered at the loss.
        guess(w, "t");
        const std::string wrong = "bcdfg";
        for (int k = 0; k < 5; ++k) {
            guess(w, wrong.substr(k, 1));
            // Each miss moves the gallows on one stage, so after the k-th of these five it stands
            // at k + 2.
            EXPECT_EQ(gallows(w), k + 2);
        }
        EXPECT_EQ(tiles(w), "t__ __t");
        boxes.expect(kLost, answer);
        nextanswer("kite");
        // h is the sixth miss, which raises the scripted loss question.
        guess(w, "h");
        boxes.verifyAllUsed();
        EXPECT_EQ(boxes.shown().back().title, "Play Again?");
        EXPECT_EQ(boxes.shown().back().style, platform::vbYesNo + platform::vbInformation);
        EXPECT_EQ(storedtable(), (std::vector<std::string>{"Hazel", "3000", "Rufus", "2000", "Guest", "2000"}))
            << "2000 enters below the stored 2000";
        EXPECT_EQ(w.Label2.Caption.get(), "Score: 0");
        EXPECT_EQ(w.table.score, 0);
        if (answer == vbYes) {
            EXPECT_EQ(tiles(w), "____");
            EXPECT_EQ(gallows(w), 1);
            EXPECT_EQ(letters(w), buttons(""));
        } else {
            EXPECT_EQ(tiles(w), "tea pot") << "the lost board stays, its gap included";
            EXPECT_EQ(gallows(w), 7);
            // The guessed letters are used, and the rest are lower case because the lost puzzle
            // takes no clicks.
            EXPECT_EQ(letters(w), buttons("tbcdfgh", false));
            guess(w, "e");
            EXPECT_EQ(w.Label2.Caption.get(), "Score: 0") << "the lost puzzle earns nothing more";
        }
        // Six misses: five in the loop plus h.
        EXPECT_EQ(misses() - missedBefore, 6);
        // Exit and settle before the next pass opens a fresh game.
        chooseMenu(w.exit);
        settle();
    }
}

TEST_F(HangmanTest, YesToTheWinQuestionPlaysTheNextPuzzleWithTheScoreKeptAndNothingOffered) {
    storetable(kLowTable);
    hangman& w = openHangman("kite");
    // z misses and k, i, t score 3000, leaving e to solve kite.
    guess(w, "zkit");
    boxes.expect(kWon, vbYes);
    nextanswer("tea pot");
    // e completes kite for 4000; Yes moves on to tea pot with the score kept and the stored table
    // untouched.
    guess(w, "e");
    boxes.verifyAllUsed();
    EXPECT_EQ(boxes.shown().back().title, "Keep Playing?");
    EXPECT_EQ(boxes.shown().back().style, platform::vbYesNo + platform::vbInformation);
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 4000");
    EXPECT_EQ(tiles(w), "___ ___");
    EXPECT_EQ(gallows(w), 1);
    EXPECT_EQ(letters(w), buttons(""));
    EXPECT_EQ(storedtable(), kLowTable);
    // t adds 2000 for its two places on top of the kept 4000.
    guess(w, "t");
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 6000");
}

TEST_F(HangmanTest, NoToTheWinQuestionOffersTheScoreAndEndsThePuzzle) {
    storetable(kLowTable);
    hangman& w = openHangman("kite");
    guess(w, "kit");
    boxes.expect(kWon, vbNo);
    // No ends the puzzle and offers 4000, which tops kLowTable.
    guess(w, "e");
    boxes.verifyAllUsed();
    EXPECT_EQ(storedtable(), (std::vector<std::string>{"Guest", "4000", "Hazel", "3000", "Rufus", "2000"}));
    EXPECT_EQ(heldtable(w), storedtable());
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 4000") << "the solved board and its score stay";
    EXPECT_EQ(tiles(w), "kite");
    // No letter can be guessed until the next puzzle: a miss would ask the win question again and
    // offer the same score twice.
    EXPECT_EQ(letters(w), buttons("kite", false));
    // z takes no click, so the gallows stays at 1 and no second box appears.
    guess(w, "z");
    EXPECT_EQ(gallows(w), 1);
    EXPECT_EQ(boxes.shown().size(), 1u);

    // New Game clears the score and frees every letter.
    chooseMenu(w.startnewgame);
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 0");
    EXPECT_EQ(letters(w), buttons(""));
}

// A letter that does nothing greys its rounded face only: at its corners the window's own colour
// shows, as around a letter that takes clicks, at every screen size; greyed with its face, the
// ground showed pale grey corners (228, 228, 228 on 192, 192, 255).
TEST_F(HangmanTest, AGreyedLetterShowsTheWindowsColourAtItsCorners) {
    // Each screen size is run in its own freshly opened game.
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        setScreen(width, height);
        hangman& w = openHangman("kite");
        guess(w, "kit");
        boxes.expect(kWon, vbNo);
        guess(w, "e");
        ASSERT_EQ(letters(w), buttons("kite", false));
        // Control positions are divided by 15 to reach the grabbed image's pixels, the factor also
        // used for the window's width in the scaling test.
        const QImage shown = w.canvas()->grab().toImage();
        const QColor window = w.BackColor->toQColor();
        for (const char letter : {'a', 'z'}) {
            const platform::Image& button = w.Command1[letter - 'a' + 1];
            const QRect at(int(button.windowX() / 15), int(button.windowY() / 15), int(button.Width / 15),
                           int(button.Height / 15));
            for (const QPoint corner : {at.topLeft(), at.topRight(), at.bottomLeft(), at.bottomRight()}) {
                // Within what scaling the picture down blends in of its face's edge.
                const QColor seen = shown.pixelColor(corner);
                // The red, green and blue differences are summed, so 12 bounds the total drift
                // from the window colour, not each channel.
                EXPECT_LE(std::abs(seen.red() - window.red()) + std::abs(seen.green() - window.green()) +
                              std::abs(seen.blue() - window.blue()),
                          12)
                    << letter << " at " << corner.x() << ", " << corner.y() << ": " << seen.name().toStdString();
            }
            const QColor face = shown.pixelColor(at.center());
            // Equal channels mean the face itself is grey.
            EXPECT_TRUE(face.red() == face.green() && face.green() == face.blue()) << letter << " greys";
        }
        chooseMenu(w.exit);
        settle();
    }
}

// Both end-of-puzzle questions leave the whole answer and the score in sight at every screen size.
TEST_F(HangmanTest, TheEndQuestionsLeaveTheAnswerAndTheScoreInSight) {
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + (won ? ", won" : ", lost"));
            setScreen(width, height);
            hangman& w = openHangman("hot air balloon");
            // The check runs inside the box's scripted answer, so it sees the window while the box
            // is showing.
            boxes.expect(won ? kWon : kLost, vbNo, [&] {
                std::vector<platform::ScreenRect> parts{gp::shownArea(w.Label2)};
                for (int i = 1; i <= hangmanrules::kTiles; ++i) parts.push_back(gp::shownArea(w.space[i]));
                EXPECT_EQ(gp::coveredParts(boxes.shown().back(), 250, 90, parts), std::vector<std::size_t>{});
            });
            // hotairbln holds every letter of hot air balloon, and cdfgkm are six misses.
            guess(w, won ? "hotairbln" : "cdfgkm");
            boxes.verifyAllUsed();
            chooseMenu(w.exit);
            settle();
        }
    }
}

TEST_F(HangmanTest, NewGameStartsAgainFromNoughtAndOffersNothing) {
    // A table of zeros would take any offered score, so an unchanged table proves that none was
    // offered.
    storetable({"Hazel", "0", "Rufus", "0", "Tilly", "0"});
    hangman& w = openHangman("banana");
    // a in three places scores 3000, n in two scores 2000, and q misses: 5000 in all.
    guess(w, "anq");
    ASSERT_EQ(w.Label2.Caption.get(), "Score: 5000");
    nextanswer("kite");
    chooseMenu(w.startnewgame);
    EXPECT_EQ(w.Label2.Caption.get(), "Score: 0");
    EXPECT_EQ(tiles(w), "____");
    EXPECT_EQ(gallows(w), 1);
    EXPECT_EQ(letters(w), buttons(""));
    EXPECT_EQ(storedtable(), (std::vector<std::string>{"Hazel", "0", "Rufus", "0", "Tilly", "0"}));
}

TEST_F(HangmanTest, WithoutAUsableWordListTheLettersWaitForNewGame) {
    const struct {
        const char* why;
        std::vector<HangmanTest::Entry> entries;  // none: no file at all
        bool file;
    } lists[] = {
        {"no file", {}, false},
        {"no entry in the range", {{100, "kite", "Thing"}, {176, "kite", "Thing"}}, true},
        {"answers that cannot be solved", {{101, "Kite", "Thing"}, {102, "sixteen letters!", "Thing"}}, true},
        {"no known category", {{150, "kite", "thing"}}, true},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.why);
        // Each case writes its own list; the first deletes the file instead.
        if (list.file)
            wordlist(list.entries);
        else
            std::filesystem::remove(programDir() / "easywords.dat");
        boxes.expect(kBadList, vbOK);
        // The game is opened directly, because openHangman would write a usable list first.
        hangman& w = openGame<hangman>();
        boxes.verifyAllUsed();
        EXPECT_EQ(boxes.shown().back().title, "Hangman");
        EXPECT_EQ(boxes.shown().back().style, platform::vbOKOnly + platform::vbInformation);
        EXPECT_EQ(tiles(w), "");
        EXPECT_EQ(w.Label1.Caption.get(), "");
        // With no puzzle, every letter is greyed and lower case.
        EXPECT_EQ(letters(w), buttons("", false));
        guess(w, "k");
        EXPECT_EQ(w.table.wrongcount, 1) << "nothing to guess at";

        nextanswer("kite");
        // A usable list followed by New Game brings the letters back.
        chooseMenu(w.startnewgame);
        EXPECT_EQ(tiles(w), "____");
        EXPECT_EQ(letters(w), buttons(""));
        chooseMenu(w.exit);
        settle();
    }
}

TEST_F(HangmanTest, ADamagedEntryGivesWayToTheNextUsableOne) {
    // Castle with its capital cannot be solved, so castle takes its place; zoo never comes up in
    // forty games.
    wordlist({{101, "kite", "Thing"}, {120, "Castle", "Place"}, {121, "castle", "Place"}, {175, "zoo", "Animal"}});
    hangman& w = openGame<hangman>();
    std::set<std::string> played;
    // Forty New Games, collecting each answer the game's table holds.
    for (int k = 0; k < 40; ++k) {
        played.insert(w.table.txtword);
        chooseMenu(w.startnewgame);
    }
    EXPECT_EQ(played, (std::set<std::string>{"kite", "castle"}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HangmanTest, SoundFollowsTheSwitch) {
    hangman& w = openHangman("kite");
    chooseMenu(w.off);
    // The switch is written to the sound setting at once, as NO or YES.
    EXPECT_EQ(platform::readSetting("\\Data\\hangmansound.dat"), "NO");
    EXPECT_TRUE(w.off.Checked.get());
    guess(w, "kz");
    // k is found and z misses, with neither sound played.
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_EQ(tiles(w), "k___");
    chooseMenu(w.onsound);
    EXPECT_EQ(platform::readSetting("\\Data\\hangmansound.dat"), "YES");
    guess(w, "i");
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
}

TEST_F(HangmanTest, RulesAndExit) {
    hangman& w = openHangman("kite");
    chooseMenu(w.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\hangman.html"});
    chooseMenu(w.exit);
    settle();
    EXPECT_EQ(platform::loaded<hangman>(), nullptr);
    EXPECT_TRUE(platform::loaded<gp::mainstandin>()->Enabled.get());
}

TEST_F(HangmanTest, SmallScreensShrinkTheWindowAndSetItsFonts) {
    const struct {
        int width, height;
        float scale;
        double categorySize, labelSize;
        double extraWidth, extraHeight;
    } screens[] = {
        {1024, 768, 1.0f, 18, 9.75, 0, 0},
        {800, 600, 0.95f, 16, 8, 0, 0},
        {640, 480, 0.78f, 16, 8, 1800, 200},
    };
    // These come from the 1024 x 768 pass, which runs first, and are the base the smaller screens
    // scale.
    double designWidth = 0, designHeight = 0;
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        setScreen(screen.width, screen.height);
        hangman& w = openHangman("fifteen letters");
        if (screen.scale == 1.0f) designWidth = w.Width, designHeight = w.Height;
        EXPECT_EQ(w.scale, screen.scale);
        EXPECT_EQ(w.Label1.Font.Size.get(), screen.categorySize);
        EXPECT_EQ(w.Label2.Font.Size.get(), screen.labelSize);
        EXPECT_EQ(w.Label3.Font.Size.get(), screen.labelSize);
        // At 640 x 480 the extra width would take the window past the screen's edge: it stops there.
        const double width = screen.extraWidth > 0 ? screen.width * 15.0 : designWidth * double(screen.scale);
        EXPECT_DOUBLE_EQ(w.Width.get(), width);
        // Only 640 x 480 adds height, 200 on top of the scaled design height.
        EXPECT_DOUBLE_EQ(w.Height.get(), designHeight * double(screen.scale) + screen.extraHeight);
        EXPECT_GE(w.ScaleWidth(), w.Line2.X1.get()) << "the play area's right border shows";
        // Tile 15 lies 600 plus 14 steps of 480 from the left, scaled: 7320 at 1.0 and 5709.6 at
        // 0.78.
        EXPECT_DOUBLE_EQ(w.space[15].Left.get(), (600 + 480 * 14) * double(screen.scale));
        EXPECT_DOUBLE_EQ(w.Command1[26].Top.get(), 5520 * double(screen.scale));
        EXPECT_DOUBLE_EQ(w.Line4.Y1.get(), 4440 * double(screen.scale));
        EXPECT_EQ(tiles(w), "_______ _______");
        chooseMenu(w.exit);
        settle();
    }
}

}  // namespace
