/*
 * Drives the color memory game window through its timers on the fixture's clock: a known sequence
 * is dealt, time is moved in small steps by advance, the test reads which pad shows its lit
 * picture, and it clicks pads as a player would. The ColorGame fixture writes the speed file
 * before every open and has helpers that watch a playback, wait for the player's turn, and climb
 * levels by repeating the start of a known sequence. The tests pin down playback timing at the
 * three speeds, when clicks are taken or ignored, how a wrong pad, the two questions and the
 * top-three score table work together, the speed and sound menus, and the layout at three screen
 * sizes.
 */
#include "memory_fixture.h"

#include "games/memory/colorgame.h"
#include "games/memory/colorgamescores.h"

#include "common/playername.h"
#include "platform/files/files.h"

#include <fstream>
#include <functional>
#include <string>

namespace {

// Fixture for the color game, built on MemoryTest with the "color" score table.
class ColorGame : public MemoryTest {
protected:
    ColorGame() : MemoryTest("color") {}
    // Writes the speed word to colorspeed.dat before opening, so every window starts at a known
    // speed, MED unless another is given.
    colorgame& openColor(const char* speed = "MED") {
        platform::writeSetting("\\colorspeed.dat", speed);
        return openGame<colorgame>();
    }
    // Unload, then settle, so the next case opens a new window.
    void closeColor(colorgame& w) {
        w.Unload();
        settle();
    }
    // The pad showing its lit picture, 0 for none; -1 when several are lit.
    static int litPad(const colorgame& w) {
        const platform::Image* lit[] = {&w.yellowlight, &w.greenlight, &w.redlight, &w.bluelight};
        int found = 0;
        for (int pad = 1; pad <= 4; ++pad) {
            // A pad counts as lit when its picture is the same as the lit image for its color, pad
            // 1 yellow through pad 4 blue.
            if (w.main[pad].Picture.get() != lit[pad - 1]->Picture.get()) continue;
            // A second match turns found into -1, and it stays -1 because -1 is nonzero.
            found = found ? -1 : pad;
        }
        return found;
    }
    // True only when every pad shows its normal, unlit picture.
    static bool allNormal(const colorgame& w) {
        const platform::Image* normal[] = {&w.yellow, &w.green, &w.red, &w.blue};
        for (int pad = 1; pad <= 4; ++pad)
            if (w.main[pad].Picture.get() != normal[pad - 1]->Picture.get()) return false;
        return true;
    }
    static bool padsEnabled(const colorgame& w) {
        bool all = true, none = true;
        // An enabled pad clears none and a disabled one clears all, so all stays true only if
        // every pad is enabled; a mix fails the expectation and returns false.
        for (const auto& [pad, image] : w.main) (image->Enabled ? none : all) = false;
        EXPECT_TRUE(all || none) << "the pads are enabled together";
        return all;
    }
    static bool isLit(const colorgame& w, int pad) {
        const platform::Image* lit[] = {&w.yellowlight, &w.greenlight, &w.redlight, &w.bluelight};
        return w.main[pad].Picture.get() == lit[pad - 1]->Picture.get();
    }
    // What a player sees: the pads lit one after another until the pads can be clicked. A pad
    // still lit from the player's last click is not part of it.
    std::vector<int> watchPlayback(colorgame& w) {
        std::vector<int> seen;
        int before = litPad(w);
        // Samples every 10 ms for up to 600 s of clock time. A pad is recorded when it lights
        // after dark or replaces another, so a pad played twice in a row is seen twice only if it
        // goes dark in between.
        for (int waited = 0; waited < 600000 && !padsEnabled(w); waited += 10) {
            advance(10);
            const int now = litPad(w);
            if (now > 0 && now != before) seen.push_back(now);
            before = now;
        }
        // Fails the test if the pads are still disabled when the time limit runs out.
        EXPECT_TRUE(padsEnabled(w)) << "the playback never handed over";
        return seen;
    }
    // Clicks the pads, each one answered right.
    void repeat(colorgame& w, const std::vector<int>& pads) {
        // The clicks follow one another with no clock advance between them.
        for (int pad : pads) click(w.main[pad]);
    }
    // Plays levels 0 .. levels - 1 of a known sequence, ending in the pause after the last rise.
    void climb(colorgame& w, const std::vector<int>& sequence, int levels) {
        // Level n asks for the first n + 1 pads, so the sequence needs at least levels pads.
        for (int level = 0; level < levels; ++level) {
            watchUntilTurn(w);
            repeat(w, std::vector<int>(sequence.begin(), sequence.begin() + level + 1));
        }
    }
    void watchUntilTurn(colorgame& w) {
        // Waits in 50 ms steps until the pads are enabled or 600 s pass; unlike watchPlayback it
        // records nothing and does not fail on a timeout.
        for (int waited = 0; waited < 600000 && !padsEnabled(w); waited += 50) advance(50);
    }
    void writeRaw(std::string_view name, const std::string& bytes) {
        // Writes the bytes exactly as given, with no line ending added, to the path
        // platform::resolve gives for the name.
        std::ofstream(platform::resolve(name), std::ios::binary) << bytes;
    }
    // A sequence of the given length cycling through the pads in an order that repeats no pad.
    static std::vector<int> cycling(int length) {
        std::vector<int> pads;
        // Pads 1, 2, 3, 4, 1, ... so neighbors always differ; a length of 5 gives 1, 2, 3, 4, 1.
        for (int k = 0; k < length; ++k) pads.push_back(k % 4 + 1);
        return pads;
    }
};

TEST_F(ColorGame, OpeningTheWindowStartsNothing) {
    colorgame& w = openColor();
    EXPECT_EQ(w.Caption.get(), "Color Memorization Game");
    EXPECT_EQ(w.Label1.Caption.get(), "Score: 0");
    EXPECT_FALSE(mainWindow().Enabled);
    EXPECT_FALSE(padsEnabled(w));
    EXPECT_TRUE(allNormal(w));
    // Timer2 runs once at open to put the normal pictures back, then turns itself off within 300
    // ms.
    EXPECT_TRUE(w.Timer2.Enabled);
    advance(300);
    EXPECT_FALSE(w.Timer2.Enabled) << "it puts the normal pictures back once and stops";
    // Before New Game a click on a pad does nothing: no picture changes and no sound plays.
    click(w.main[1]);
    advance(10000);
    EXPECT_TRUE(allNormal(w));
    EXPECT_FALSE(padsEnabled(w));
    EXPECT_TRUE(sounds.played().empty());
    closeColor(w);
    EXPECT_TRUE(mainWindow().Enabled);
}

TEST_F(ColorGame, TheSpeedFileSetsThePlaybackIntervalAndTicksItsItem) {
    struct Case {
        const char* text;
        int interval;
        bool slow, medium, fast;
    };
    // Only the exact upper-case words are known. Empty or lower-case text gives a 500 ms interval
    // with no speed item ticked.
    const Case cases[] = {
        {"SLOW", 800, true, false, false}, {"MED", 500, false, true, false}, {"FAST", 300, false, false, true},
        {"", 500, false, false, false},    {"fast", 500, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        colorgame& w = openColor(c.text);
        EXPECT_EQ(w.Timer1.Interval.get(), c.interval);
        EXPECT_EQ(w.slow.Checked.get(), c.slow);
        EXPECT_EQ(w.medium.Checked.get(), c.medium);
        EXPECT_EQ(w.fast.Checked.get(), c.fast);
        closeColor(w);
    }
    colorgame& w = openColor("");
    // Choosing a speed writes its word with CRLF and sets Timer1's interval at once.
    chooseMenu(w.fast);
    EXPECT_EQ(fileBytes("\\colorspeed.dat"), "FAST\r\n");
    EXPECT_EQ(w.Timer1.Interval.get(), 300);
    EXPECT_TRUE(w.fast.Checked);
    chooseMenu(w.slow);
    EXPECT_EQ(w.Timer1.Interval.get(), 800);
    EXPECT_TRUE(w.slow.Checked);
    EXPECT_FALSE(w.fast.Checked);
}

TEST_F(ColorGame, APlaybackTakesLevelPlusTwoTicksAtEachSpeed) {
    for (const auto& [speed, interval] : {std::pair("SLOW", 800), std::pair("MED", 500), std::pair("FAST", 300)}) {
        SCOPED_TRACE(speed);
        colorgame& w = openColor(speed);
        w.dealKnown({3, 1, 4});
        EXPECT_EQ(w.Label1.Caption.get(), "Score: 0");
        EXPECT_FALSE(padsEnabled(w));
        // The first pad lights 1000 ms plus one interval after dealKnown. At SLOW that is 1800 ms,
        // so at 1799 ms nothing is lit yet.
        advance(1000 + interval - 1);
        EXPECT_EQ(litPad(w), 0);
        advance(1);
        EXPECT_EQ(litPad(w), 3) << "one second and one step after New Game";
        EXPECT_FALSE(padsEnabled(w));
        // Level 0 hands the pads over one interval after its only pad lit, two ticks in all.
        advance(interval - 1);
        EXPECT_FALSE(padsEnabled(w));
        advance(1);
        EXPECT_TRUE(padsEnabled(w)) << "level 0: two ticks";

        // A right click that finishes the level adds 1000 to the score and disables the pads at
        // once for the next playback.
        click(w.main[3]);
        EXPECT_EQ(w.Label1.Caption.get(), "Score: 1000");
        EXPECT_FALSE(padsEnabled(w));
        advance(1000 + interval);
        EXPECT_EQ(litPad(w), 3);
        advance(interval);
        EXPECT_EQ(litPad(w), 1);
        advance(interval - 1);
        EXPECT_FALSE(padsEnabled(w));
        advance(1);
        EXPECT_TRUE(padsEnabled(w)) << "level 1: three ticks";
        EXPECT_TRUE(allNormal(w));
        EXPECT_TRUE(sounds.played() == std::vector<std::string>{"waterdrop.wav"}) << "the playback is silent";
        // Cleared so the next speed starts with an empty record of sounds.
        sounds.clear();
        closeColor(w);
    }
}

// Whatever is under way when New Game is chosen, a pause already running included, the first pad
// comes one second and one step later; so does the first pad after a level rise.
TEST_F(ColorGame, TheFirstPadComesOneSecondAndOneStepAfterNewGameOrALevelRise) {
    // A speed with its interval, its menu item as a member pointer, and another speed to open
    // with.
    struct Speed {
        const char* word;
        int interval;
        platform::Menu colorgame::*item;
        const char* other;  // a speed to open with before choosing this one
    };
    const Speed speeds[] = {
        {"SLOW", 800, &colorgame::slow, "FAST"},
        {"MED", 500, &colorgame::medium, "SLOW"},
        {"FAST", 300, &colorgame::fast, "SLOW"},
    };
    struct Case {
        const char* what;
        bool openAtOtherSpeed;
        // Brings the window to the moment of the trigger.
        std::function<void(colorgame&, int interval)> before;
        bool levelRise;  // the trigger: a level rise, else New Game from the menu
    };
    const Case cases[] = {
        {"New Game with no game yet", false, [](colorgame&, int) {}, false},
        {"New Game in the player's turn", false,
         [this](colorgame& w, int) {
             w.dealKnown({3, 1});
             watchUntilTurn(w);
         },
         false},
        {"New Game in the player's turn, the speed just chosen", true,
         [this](colorgame& w, int) {
             w.dealKnown({3, 1});
             watchUntilTurn(w);
         },
         false},
        {"New Game during a playback", false,
         [this](colorgame& w, int interval) {
             w.dealKnown({3, 1});
             // Half an interval after the first pad lit and before the hand-over, so the playback
             // is still running.
             advance(1000 + interval + interval / 2);
         },
         false},
        {"New Game in the pause after New Game", false,
         [this](colorgame& w, int) {
             w.dealKnown({3, 1});
             // 400 ms falls inside the one-second pause, before any pad lights.
             advance(400);
         },
         false},
        {"New Game in the pause after a level rise", false,
         [this](colorgame& w, int) {
             w.dealKnown({3, 1});
             watchUntilTurn(w);
             click(w.main[3]);
             ASSERT_EQ(w.Label1.Caption.get(), "Score: 1000");
             // The right click raises the level, and the trigger then comes 400 ms into the pause
             // that follows.
             advance(400);
         },
         false},
        {"a level rise", false,
         [this](colorgame& w, int) {
             w.dealKnown({3, 1});
             watchUntilTurn(w);
         },
         true},
    };
    for (const Speed& s : speeds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.word) + ": " + c.what);
            colorgame& w = openColor(c.openAtOtherSpeed ? s.other : s.word);
            c.before(w, s.interval);
            // The window was opened at another speed, so the menu choice sets the interval just
            // before the trigger.
            if (c.openAtOtherSpeed) chooseMenu(w.*s.item);
            ASSERT_EQ(w.Timer1.Interval.get(), s.interval);
            if (c.levelRise) {
                click(w.main[3]);
                ASSERT_EQ(w.Label1.Caption.get(), "Score: 1000");
            } else {
                chooseMenu(w.newgame);
            }
            // New Game deals a fresh sequence, so its first pad is read from w.game.sequence after
            // the trigger; a level rise plays the known sequence again, which starts with 3.
            const int firstPad = c.levelRise ? 3 : w.game.sequence[0];
            advance(1000 + s.interval - 1);
            // 1 ms before the expected moment, playpos is still 0 because no step has run.
            EXPECT_EQ(w.game.playpos, 0) << "no pad played back yet";
            EXPECT_EQ(litPad(w), 0);
            advance(1);
            EXPECT_EQ(litPad(w), firstPad);
            closeColor(w);
        }
    }
}

// The last pad of a playback goes dark well before the pads take clicks: they take them one step
// after it lit, when the next pad would have come.
TEST_F(ColorGame, ClicksAreTakenAgainOneStepAfterTheLastPadLit) {
    for (const auto& [speed, interval] : {std::pair("SLOW", 800), std::pair("MED", 500), std::pair("FAST", 300)}) {
        SCOPED_TRACE(speed);
        colorgame& w = openColor(speed);
        w.dealKnown({3, 1});
        // climb ends in the pause after level 0 is won; the playback of 3 then 1 follows.
        climb(w, {3, 1}, 1);
        sounds.clear();
        // Steps 1 ms at a time to the moment pad 1 lights, the last pad of level 1's playback.
        for (int waited = 0; waited < 5000 && litPad(w) != 1; ++waited) advance(1);
        ASSERT_EQ(litPad(w), 1) << "the last pad of level 1";
        // 1 ms short of one step after the last lighting, the pad is already dark but clicks are
        // still refused.
        advance(interval - 1);
        EXPECT_TRUE(allNormal(w)) << "dark already";
        click(w.main[3]);
        EXPECT_EQ(w.game.clicks, 0) << "the last moment a click is ignored";
        EXPECT_TRUE(sounds.played().empty());
        advance(1);
        click(w.main[3]);
        EXPECT_EQ(w.game.clicks, 1) << "the first moment a click is taken";
        EXPECT_EQ(sounds.played(), std::vector<std::string>{"waterdrop.wav"});
        closeColor(w);
    }
}

TEST_F(ColorGame, EachLightingShowsItsFullTimeOrUntilJustBeforeTheNextStep) {
    colorgame& w = openColor("FAST");
    w.dealKnown({1, 2, 3});
    climb(w, {1, 2, 3}, 1);
    // climb leaves the window at the start of the pause after level 0; pad 1 lights 1000 + 300 ms
    // later.
    advance(1000 + 300);
    ASSERT_EQ(litPad(w), 1);
    // At FAST a playback lighting lasts 240 ms, 60 ms short of the 300 ms step, so the pad is dark
    // before the next step lights its pad.
    advance(239);
    EXPECT_EQ(litPad(w), 1);
    advance(1);
    EXPECT_EQ(litPad(w), 0) << "dark a moment before the next step";
    advance(60);
    EXPECT_EQ(litPad(w), 2) << "the next step lights its pad";
    advance(239);
    EXPECT_EQ(litPad(w), 2) << "and it is not put out by the previous lighting's timer";
    // 239 + 61 ms reaches 300 ms after pad 2 lit, which is the hand-over step for level 1's two
    // pads.
    advance(61);
    EXPECT_TRUE(padsEnabled(w));
    EXPECT_TRUE(allNormal(w));

    // A second click restarts the un-lighting: the pad clicked last shows its full 300 ms.
    click(w.main[1]);
    // Pad 2 is clicked 200 ms after pad 1, yet it still shows for 300 ms from its own click, not
    // for the 100 ms left of pad 1's lighting.
    advance(200);
    click(w.main[2]);
    advance(299);
    EXPECT_TRUE(isLit(w, 2));
    advance(1);
    EXPECT_TRUE(allNormal(w));
}

TEST_F(ColorGame, APadPlayedTwiceInARowShowsTwiceAtEverySpeed) {
    for (const char* speed : {"FAST", "MED", "SLOW"}) {
        SCOPED_TRACE(speed);
        colorgame& w = openColor(speed);
        const std::vector<int> sequence{4, 4, 4, 2};
        w.dealKnown(sequence);
        // Three levels climbed leave the window before the playback of all four pads, which must
        // show pad 4 three separate times.
        climb(w, sequence, 3);
        EXPECT_EQ(watchPlayback(w), sequence);
        closeColor(w);
    }
}

TEST_F(ColorGame, AtMediumAndSlowAPadShowsItsFullThreeHundredMilliseconds) {
    for (const auto& [speed, interval] : {std::pair("MED", 500), std::pair("SLOW", 800)}) {
        SCOPED_TRACE(speed);
        colorgame& w = openColor(speed);
        w.dealKnown({3});
        // At MED and SLOW the step is longer than 300 ms, so a lighting runs its full 300 ms and
        // ends at exactly 300.
        advance(1000 + interval);
        ASSERT_EQ(litPad(w), 3);
        advance(299);
        EXPECT_EQ(litPad(w), 3);
        advance(1);
        EXPECT_EQ(litPad(w), 0);
        closeColor(w);
    }
}

TEST_F(ColorGame, ThePadsTakeNoClickFromTheStartOfEveryPause) {
    colorgame& w = openColor("MED");
    w.dealKnown({2, 2, 4, 1});
    climb(w, {2, 2, 4, 1}, 1);
    EXPECT_EQ(w.Label1.Caption.get(), "Score: 1000");
    EXPECT_FALSE(padsEnabled(w)) << "after a level rise";
    click(w.main[2]);  // the pad just added, were it clickable
    EXPECT_EQ(w.game.clicks, 0);
    // The one recorded sound is from the click that won level 0; the refused click adds none.
    EXPECT_EQ(sounds.played().size(), 1u);
    watchUntilTurn(w);
    click(w.main[2]);
    EXPECT_EQ(w.Label1.Caption.get(), "Score: 1000") << "one right click of two does not finish level 1";

    // New Game in the player's turn clears the click count and the score.
    chooseMenu(w.newgame);
    EXPECT_FALSE(padsEnabled(w)) << "after New Game in the player's turn";
    EXPECT_EQ(w.game.clicks, 0);
    EXPECT_EQ(w.Label1.Caption.get(), "Score: 0");
    EXPECT_EQ(watchPlayback(w), std::vector<int>{2});
    click(w.main[2]);
    EXPECT_EQ(w.Label1.Caption.get(), "Score: 1000");

    // Level 1's playback now starts with 2, so clicking 3 is wrong; the answer Yes leaves the pads
    // disabled with no clicks counted.
    boxes.expect("You Lost! Play again?", platform::vbYes);
    watchUntilTurn(w);
    click(w.main[3]);
    EXPECT_FALSE(padsEnabled(w)) << "after Yes";
    EXPECT_EQ(w.game.clicks, 0);
}

TEST_F(ColorGame, AWrongPadAsksAndOffersTheScoreWhateverTheAnswer) {
    for (int answer : {platform::vbYes, platform::vbNo}) {
        SCOPED_TRACE(answer == platform::vbYes ? "Yes" : "No");
        // storeTable seeds the top-three table with three names, then three scores, best first.
        storeTable("color", {"Ann", "Bob", "Cy", "3000", "2000", "1000"});
        colorgame& w = openColor("FAST");
        w.dealKnown({4, 3, 2, 1});
        // Two levels climbed make the score 2000, and level 2 wants 4, 3, 2.
        climb(w, {4, 3, 2, 1}, 2);
        watchUntilTurn(w);
        click(w.main[4]);
        // Pad 4 was right, so clicking 1 is wrong for the second pad. The Keep Playing? question
        // comes first, and the table is still unchanged while that box is open.
        boxes.expect("Keep Playing?", answer, [&] {
            EXPECT_EQ(storedTable("color")[5], "1000") << "asked before the table changes";
        });
        sounds.clear();
        click(w.main[1]);
        // After the question, the last box shown is the You Lost! notice.
        const auto& box = boxes.shown().back();
        EXPECT_EQ(box.prompt, "You Lost! Play again?");
        EXPECT_EQ(box.style, 68);
        EXPECT_EQ(sounds.played(), std::vector<std::string>{"squirt.wav"});
        // 2000 ties the second score and goes below it, pushing out the 1000; the name saved is
        // the player name in force.
        EXPECT_EQ(storedTable("color"), (std::vector<std::string>{"Ann", "Bob", "Guest", "3000", "2000", "2000"}));
        // The answer to Keep Playing? decides what follows: Yes starts a new one-pad game, and No
        // keeps the score at 2000 and leaves every timer off until New Game.
        if (answer == platform::vbYes) {
            EXPECT_EQ(w.Label1.Caption.get(), "Score: 0");
            EXPECT_EQ(watchPlayback(w), std::vector<int>{4}) << "a new game of one pad";
        } else {
            EXPECT_EQ(w.Label1.Caption.get(), "Score: 2000");
            advance(5000);
            EXPECT_FALSE(padsEnabled(w));
            EXPECT_FALSE(w.Timer1.Enabled);
            EXPECT_FALSE(w.Timer3.Enabled);
            chooseMenu(w.newgame);
            EXPECT_EQ(watchPlayback(w), std::vector<int>{4});
        }
        closeColor(w);
    }
}

// The wrong pad stays lit while the question is open, however long, so the player sees the click
// it is about. Its un-lighting waits with every timer: it runs as the answer is given when the
// lighting's time ran out meanwhile, else when that time is up.
TEST_F(ColorGame, AWrongPadStaysLitThroughTheQuestionAndGoesOutOnceItIsAnswered) {
    struct Case {
        int answer;
        int openMs;       // how long the question stays open
        int darkAfterMs;  // when the pad goes out after the answer
    };
    // After 5000 ms open, the pad's 300 ms lighting has run out, so it goes dark as the answer is
    // given. After 100 ms open, it still has 200 ms to show.
    const Case cases[] = {{platform::vbYes, 5000, 0}, {platform::vbNo, 5000, 0}, {platform::vbNo, 100, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer == platform::vbYes ? "Yes" : "No") + " after " + std::to_string(c.openMs) + " ms");
        colorgame& w = openColor("FAST");
        w.dealKnown({4, 3});
        watchUntilTurn(w);
        ASSERT_EQ(litPad(w), 0);
        // The callback runs while the question is open, so clock time passes inside it.
        boxes.expect("You Lost! Play again?", c.answer, [&] {
            EXPECT_EQ(litPad(w), 1) << "as the question opens";
            advance(c.openMs);
            EXPECT_EQ(litPad(w), 1) << "while it is open";
        });
        // Level 0 of {4, 3} expects 4, so clicking 1 is wrong.
        click(w.main[1]);
        EXPECT_EQ(litPad(w), 1) << "as the answer is given";
        if (c.darkAfterMs > 0) {
            advance(c.darkAfterMs - 1);
            EXPECT_EQ(litPad(w), 1);
        }
        advance(1);
        EXPECT_EQ(litPad(w), 0);
        closeColor(w);
    }
}

TEST_F(ColorGame, TheTableTakesTheNameInTheMainWindowAndIsSavedAfterEveryLoss) {
    struct Case {
        const char* what;
        int levels;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a wrong first click beats nothing", 0, {"Ann", "Bob", "Cy", "3000", "2000", "1000"}},
        {"an equal score goes below", 2, {"Ann", "Bob", "Alice", "3000", "2000", "2000"}},
        {"a new best moves the others down", 4, {"Alice", "Ann", "Bob", "4000", "3000", "2000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* raw[] = {"Ann", "Bob", "Cy", "3000", "2000", "1000"};
        // The six table files hold names 1 to 3, then scores 1 to 3, written raw with no line
        // endings, so the table is loaded from files without CRLF.
        for (int k = 0; k < 6; ++k)
            writeRaw(common::topthreefile("color", k < 3 ? "name" : "score", k % 3 + 1), raw[k]);
        colorgame& w = openColor("FAST");
        // levels + 1 pads, so the level after the climb still has a first pad to miss.
        const std::vector<int> sequence = cycling(c.levels + 1);
        w.dealKnown(sequence);
        climb(w, sequence, c.levels);
        watchUntilTurn(w);
        common::setplayername("Alice");  // read when the score is recorded
        boxes.expect("You Lost! Play again?", platform::vbNo);
        // sequence[0] % 4 + 1 is the pad after the first one, which is always wrong for the next
        // level's first pad: a first pad of 4 gives a click on 1.
        click(w.main[sequence[0] % 4 + 1]);
        EXPECT_EQ(storedTable("color"), c.after);
        // Even the raw name file is written back, now ending in CRLF.
        EXPECT_EQ(fileBytes("\\Data\\colorname1.dat"), c.after[0] + "\r\n") << "every file written again";
        EXPECT_EQ(w.scores()[0].name, c.after[0]);
        common::setplayername(common::kGuest);
        closeColor(w);
    }
}

TEST_F(ColorGame, ScoresGoPastThirtyTwoThousand) {
    storeTable("color", {"Ann", "Bob", "Cy", "32767", "32000", "1000"});
    colorgame& w = openColor("FAST");
    const std::vector<int> sequence = cycling(40);
    w.dealKnown(sequence);
    // 33 levels at 1000 each reach 33000, above 32767, the largest 16-bit signed value; the table
    // must still hold and sort it.
    climb(w, sequence, 33);
    EXPECT_EQ(w.Label1.Caption.get(), "Score: 33000");
    watchUntilTurn(w);
    boxes.expect("You Lost! Play again?", platform::vbNo);
    click(w.main[sequence[0] % 4 + 1]);
    EXPECT_EQ(storedTable("color"), (std::vector<std::string>{"Guest", "Ann", "Bob", "33000", "32767", "32000"}));
}

TEST_F(ColorGame, HighScoresLocksTheGameAndClosingItReloadsTheTable) {
    storeTable("color", {"Ann", "Bob", "Cy", "3000", "2000", "1000"});
    colorgame& w = openColor("SLOW");
    chooseMenu(w.newgame);
    // High Scores opens with the table as stored at that moment and disables the game window.
    chooseMenu(w.high);
    colorgamescores* scores = platform::loaded<colorgamescores>();
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->Caption.get(), "High Scores");
    EXPECT_EQ(scores->Label3.Caption.get(), "1.) Ann");
    EXPECT_EQ(scores->Label5.Caption.get(), "3.) Cy");
    EXPECT_EQ(scores->firstscore.Caption.get(), "3000");
    EXPECT_EQ(scores->thirdscore.Caption.get(), "1000");
    // The third score fits inside the score window.
    EXPECT_LE(scores->thirdscore.Top + scores->thirdscore.Height, scores->ScaleHeight());
    EXPECT_FALSE(w.Enabled);
    // The playback goes on behind it.
    EXPECT_EQ(watchPlayback(w).size(), 1u);

    // The table changes on disk while the score window is open, so only a reload when the game
    // becomes active again can show the new first name.
    storeTable("color", {"Dee", "Bob", "Cy", "9000", "2000", "1000"});
    close(*scores);
    settle();
    EXPECT_TRUE(w.Enabled);
    EXPECT_EQ(platform::activeForm(), &w);
    EXPECT_EQ(w.scores()[0].name, "Dee") << "becoming active again reloads the table";
    chooseMenu(w.high);
    ASSERT_NE(platform::loaded<colorgamescores>(), nullptr);
    // Closing the game also unloads its score window.
    closeColor(w);
    EXPECT_EQ(platform::loaded<colorgamescores>(), nullptr);
}

TEST_F(ColorGame, ASpeedChosenDuringAPlaybackAppliesFromTheNextStep) {
    colorgame& w = openColor("SLOW");
    const std::vector<int> sequence{1, 2, 3, 4};
    w.dealKnown(sequence);
    climb(w, sequence, 2);
    // Level 2's playback: pad 1 lights 1000 + 800 ms after the rise.
    advance(1000 + 800);
    ASSERT_EQ(litPad(w), 1);
    // FAST, chosen as pad 1 lit, makes the next step come 300 ms later instead of 800.
    chooseMenu(w.fast);
    advance(299);
    EXPECT_NE(litPad(w), 2);
    advance(1);
    EXPECT_EQ(litPad(w), 2);
    advance(300);
    EXPECT_EQ(litPad(w), 3);
    // Chosen within a step, the new speed's step counts from the choice.
    advance(100);
    chooseMenu(w.slow);
    // SLOW, chosen 100 ms into a fast step, puts the hand-over 800 ms after the choice rather than
    // the 200 ms the fast step had left.
    advance(799);
    EXPECT_FALSE(padsEnabled(w));
    advance(1);
    EXPECT_TRUE(padsEnabled(w)) << "the hand-over, one slow step after the choice";
}

// Only a speed that differs touches the playback's step timer, so choosing the speed in force
// mid-step leaves the step on its rhythm.
TEST_F(ColorGame, TheSpeedInForceChosenAgainKeepsThePlaybackOnItsRhythm) {
    struct Case {
        const char* speed;
        int interval;
        platform::Menu colorgame::*item;
    };
    const Case cases[] = {{"SLOW", 800, &colorgame::slow}, {"MED", 500, &colorgame::medium}, {"FAST", 300, &colorgame::fast}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        colorgame& w = openColor(c.speed);
        w.dealKnown({2});
        advance(1000 + c.interval);
        ASSERT_EQ(litPad(w), 2);
        // Choosing the same speed halfway through the step does not restart it, so the hand-over
        // still comes one interval after the pad lit.
        advance(c.interval / 2);
        chooseMenu(w.*c.item);
        advance(c.interval - c.interval / 2 - 1);
        EXPECT_FALSE(padsEnabled(w));
        advance(1);
        EXPECT_TRUE(padsEnabled(w)) << "the playback hands over one interval after its last pad";
        // The file is written again even though the speed did not change.
        EXPECT_EQ(fileBytes("\\colorspeed.dat"), std::string(c.speed) + "\r\n");
        closeColor(w);
    }
}

TEST_F(ColorGame, SoundsFollowTheSwitch) {
    colorgame& w = openColor("FAST");
    w.dealKnown({1, 2, 3});
    watchUntilTurn(w);
    // Off writes NO with CRLF, and a right click then plays no sound.
    chooseMenu(w.off);
    EXPECT_EQ(fileBytes("\\Data\\colorsound.dat"), "NO\r\n");
    click(w.main[1]);
    EXPECT_TRUE(sounds.played().empty());
    chooseMenu(w.onsound);
    // That click won level 0, so the test waits for level 1's turn before the next click.
    watchUntilTurn(w);
    click(w.main[1]);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"waterdrop.wav"});
    chooseMenu(w.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\colormem.html"});
    // Exit unloads the window and re-enables the main window.
    chooseMenu(w.exit);
    settle();
    EXPECT_EQ(platform::loaded<colorgame>(), nullptr);
    EXPECT_TRUE(mainWindow().Enabled);
}

TEST_F(ColorGame, MenusStandInTheirDesignOrder) {
    colorgame& w = openColor();
    EXPECT_EQ(gp::menuCaptions(w), (std::vector<std::string>{"File", "View", "Game Speed", "Sound", "Help"}));
    EXPECT_EQ(gp::menuCaptions(w.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(w.view), std::vector<std::string>{"High Scores"});
    EXPECT_EQ(gp::menuCaptions(w.gamespeed), (std::vector<std::string>{"Slow", "Medium", "Fast"}));
    EXPECT_EQ(gp::menuCaptions(w.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(w.help), std::vector<std::string>{"Rules"});
}

TEST_F(ColorGame, ThePadsFitEachScreen) {
    struct Case {
        int width, height;
        float factor;
        double font;
    };
    // Only 640 x 480 scales, by 0.78; 800 x 600 keeps full size but uses a 10-point score font.
    const Case cases[] = {{1024, 768, 1, 12}, {800, 600, 1, 10}, {640, 480, 0.78f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        setScreen(c.width, c.height);
        colorgame& w = openColor();
        EXPECT_FLOAT_EQ(w.scale, c.factor);
        // At 640 x 480 the expected width is 6645 * 0.78, about 5183 twips.
        EXPECT_NEAR(w.Width, 6645 * c.factor, 0.5);
        EXPECT_DOUBLE_EQ(w.Label1.Font.Size, c.font);
        EXPECT_NEAR(w.main[4].Left, 3480 * c.factor, 0.01);
        // Every pad stretches its picture and lies inside the client area.
        for (const auto& [pad, image] : w.main) {
            EXPECT_TRUE(image->Stretch);
            EXPECT_LE(image->Top + image->Height, w.ScaleHeight()) << pad;
            EXPECT_LE(image->Left + image->Width, w.ScaleWidth()) << pad;
        }
        closeColor(w);
    }
}

TEST_F(ColorGame, AGameOfSeveralLevelsAsAPlayerSeesIt) {
    storeTable("color", {"Ann", "Bob", "Cy", "3000", "2000", "1000"});
    colorgame& w = openColor("SLOW");
    chooseMenu(w.newgame);
    std::vector<int> shown;
    for (int level = 0; level < 5; ++level) {
        // Each level's playback is read as a player sees it and repeated back; level n shows n + 1
        // pads.
        shown = watchPlayback(w);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(level + 1)) << "level " << level;
        repeat(w, shown);
        EXPECT_EQ(w.Label1.Caption.get(), "Score: " + std::to_string((level + 1) * 1000));
    }
    shown = watchPlayback(w);
    ASSERT_EQ(shown.size(), 6u);
    // At level 5, three right pads, then the pad after the fourth, which is wrong.
    repeat(w, std::vector<int>(shown.begin(), shown.begin() + 3));
    boxes.expect("You Lost! Play again?", platform::vbYes);
    click(w.main[shown[3] % 4 + 1]);
    EXPECT_EQ(storedTable("color")[3], "5000") << "5000 beats the best stored";
    // Yes starts a new game of one pad.
    EXPECT_EQ(watchPlayback(w).size(), 1u);
}

}  // namespace
