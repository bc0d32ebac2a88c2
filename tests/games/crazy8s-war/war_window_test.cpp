/*
 * Tests drive the War window through the fixture's simulated clock, clicks, menu choices and
 * scripted message boxes. Each test deals fixed piles with openWith or openPiles, clicks the
 * user's deck to turn a battle, and advances time past the 1500 ms judgement pause and through the
 * 15 ms slide ticks. It then checks where each card image lies and which picture it shows, the
 * table's tag numbering and pile counts, and whether the deck and New Game are enabled. Boxes are
 * scripted before the step that raises them, in the order they appear. outOfSight is shared by
 * several tests to confirm that a card is parked where it cannot be seen.
 */
#include "war_fixture.h"

#include "games/crazy8s-war/war_layout.h"

#include "common/names.h"
#include "core/cards.h"
#include "core/stock.h"
#include "platform/files/files.h"
#include "platform/forms/boxes.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace warrules;

namespace {

// Notices are matched on these exact prompts, so a change to either wording must be made here too.
const char* kComputerShort = "The Computer does not have enough cards for a war";
const char* kUserShort = "You do not have enough cards for a war";

// Outside the window, or where it overlaps the window only under a corner's frame.
bool outOfSight(const wargame& w, int card) {
    // Clips the card's rectangle to the window's scale area, then tests what is left against each
    // corner frame.
    const platform::Image& c = w.Image1[card];
    const double left = std::max(0.0, c.Left.get()), top = std::max(0.0, c.Top.get());
    // Example: a card at Left -2000 with width 1215 gives right = -785 and left = 0, so right <=
    // left and the card counts as out of sight.
    const double right = std::min(w.ScaleWidth(), c.Left + c.Width), bottom = std::min(w.ScaleHeight(), c.Top + c.Height);
    if (right <= left || bottom <= top) return true;
    // The test uses the clipped rectangle, so a card hanging past the window edge still counts as
    // hidden if its visible remainder lies inside Frame1 or Frame2.
    for (const platform::Frame* corner : {&w.Frame1, &w.Frame2})
        if (left >= corner->Left && top >= corner->Top && right <= corner->Left + corner->Width &&
            bottom <= corner->Top + corner->Height)
            return true;
    return false;
}

// One screen size with the scale the window must pick and the label font size it must use;
// smallFont 0 means the font must not be the shrunken size 7.
struct SizeCase {
    int width, height;
    float scale;
    double smallFont;
};

TEST_F(WarTest, TheTableIsLaidOutAtEachScreenSize) {
    // At 1024 x 768 nothing changes; 800 x 600 keeps scale 1 but shrinks the labels to 7; 640 x
    // 480 scales by 0.78 and shrinks the labels as well.
    const SizeCase cases[] = {{1024, 768, 1.0f, 0}, {800, 600, 1.0f, 7}, {640, 480, 0.78f, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        wargame& w = openGame<wargame>();
        const double k = c.scale;
        // Exact float comparison works because both sides come from the same float literal.
        EXPECT_EQ(w.scale, c.scale);
        EXPECT_NEAR(w.Width, 9615 * k, 0.01);
        // At 0.78 the window is 200 taller than the scaled height: 7740 * 0.78 + 200 = 6237.2.
        EXPECT_NEAR(w.Height, 7740 * k + (c.scale == 0.78f ? 200 : 0), 0.01);
        // Card images are indexed 1 to 52, and every dealt card must start out of sight.
        for (int card = 1; card <= 52; ++card) {
            EXPECT_NEAR(w.Image1[card].Width, 1215 * k, 0.01) << card;
            EXPECT_NEAR(w.Image1[card].Height, 1695 * k, 0.01) << card;
            EXPECT_TRUE(outOfSight(w, card)) << card;
        }
        EXPECT_NEAR(w.Frame2.Left, 6600 * k, 0.01);
        EXPECT_NEAR(w.Frame1.Height, 3375 * k, 0.01);
        EXPECT_NEAR(w.yourdeck.Width, 1335 * k, 0.01);
        EXPECT_NEAR(w.compdeck.Top, 720 * k, 0.01);
        // The user's name reads inside the window.
        EXPECT_LE(w.Frame2.Top + w.Label1.Top + w.Label1.Height, w.ScaleHeight());
        for (platform::Label* label : {&w.Label1, &w.Label2}) {
            if (c.smallFont) {
                EXPECT_EQ(label->Font.Size.get(), c.smallFont);
            } else {
                EXPECT_NE(label->Font.Size.get(), 7);
            }
        }
        // A war's cards stay inside the table, clear of both corners.
        const Place user = turnedplace(Side::User, c.scale), comp = turnedplace(Side::Computer, c.scale);
        // The user's war cards step rightwards and the computer's leftwards, so the farthest user
        // card's right edge must stop at Frame2 and the farthest computer card must start past
        // Frame1.
        EXPECT_LE(warplace(warplace(user, Side::User, 0, c.scale), Side::User, 3, c.scale).left + 1215 * k, w.Frame2.Left);
        EXPECT_GE(warplace(comp, Side::Computer, 3, c.scale).left, w.Frame1.Width);
        // Unloading and settling lets the next case open a fresh window at its own screen size.
        w.Unload();
        settle();
    }
}

TEST_F(WarTest, TheLoadDealsTwoPilesAndTheFirstActivationLocksTheMainWindow) {
    open<gp::mainstandin>();
    wargame& w = platform::window<wargame>();
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled) << "the load locks nothing";
    // Activation, not the load, disables the main window, so the test shows the window and settles
    // before checking.
    w.Show();
    settle();
    EXPECT_FALSE(platform::window<gp::mainstandin>().Enabled);
    EXPECT_EQ(w.Caption.get(), "War");
    EXPECT_EQ(w.Label1.Caption.get(), "Guest");
    EXPECT_NE(std::find(common::oppnames.begin(), common::oppnames.end(), w.Label2.Caption.get()),
              common::oppnames.end());
    EXPECT_TRUE(showsFile(w.yourdeck, core::stockhalf));
    EXPECT_TRUE(showsFile(w.compdeck, core::stockhalf));
    // Tags 1xx number the user's pile and 2xx the computer's, so after the deal images 1–26 belong
    // to the user and 27–52 to the computer.
    EXPECT_EQ(w.table.tag[1], 101);
    EXPECT_EQ(w.table.tag[27], 201);
    // deckorder is indexed from 1; 52 distinct codes mean the deal is a full permutation.
    std::set<int> codes(w.table.deckorder.begin() + 1, w.table.deckorder.end());
    EXPECT_EQ(codes.size(), 52u);
    EXPECT_TRUE(w.yourdeck.Enabled);
    EXPECT_TRUE(w.newgame.Enabled);
    EXPECT_FALSE(busy(w));
    chooseMenu(w.off);
    // Choosing Off writes the sound setting file at once.
    EXPECT_EQ(platform::readSetting("\\Data\\warsound.dat"), "NO");
    chooseMenu(w.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\war.html"});
    // Exit unloads the window and gives control back to the main window.
    chooseMenu(w.exit);
    EXPECT_EQ(platform::loaded<wargame>(), nullptr);
    EXPECT_TRUE(platform::window<gp::mainstandin>().Enabled);
}

TEST_F(WarTest, TheMenusStandInTheirDesignOrderAndTheSoundSwitchHolds) {
    wargame& w = openWith("2S KC", "AH 3C");
    EXPECT_EQ(gp::menuCaptions(w), (std::vector<std::string>{"File", "Sound", "Help"}));
    EXPECT_EQ(gp::menuCaptions(w.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(w.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(w.help), std::vector<std::string>{"Rules"});
    chooseMenu(w.off);
    EXPECT_TRUE(w.off.Checked);
    EXPECT_FALSE(w.onsound.Checked);
    // With the switch off, a battle plays no sound.
    click(w.yourdeck);
    EXPECT_TRUE(sounds.played().empty()) << "no sound while the switch is off";
    chooseMenu(w.onsound);
    EXPECT_EQ(platform::readSetting("\\Data\\warsound.dat"), "YES");
    EXPECT_TRUE(w.onsound.Checked);
    EXPECT_FALSE(w.off.Checked);
}

TEST_F(WarTest, TheHigherCardTakesBothLowestCardImageFirst) {
    wargame& w = openWith("2S KC", "AH 3C");
    click(w.yourdeck);
    // Each click on the deck plays the flick sound once.
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
    // The deck and New Game stay disabled until the battle's cards have reached a pile.
    EXPECT_FALSE(w.yourdeck.Enabled);
    EXPECT_FALSE(w.newgame.Enabled);
    const int user = image(w, "2S"), comp = image(w, "AH");
    // The user's card turns at (4080, 3560) and the computer's at top 1560; 3xx and 4xx tags mark
    // the user's and the computer's table cards.
    EXPECT_EQ(w.Image1[user].Left, 4080);
    EXPECT_EQ(w.Image1[user].Top, 3560);
    EXPECT_EQ(w.Image1[comp].Top, 1560);
    EXPECT_EQ(w.table.tag[user], 301);
    EXPECT_EQ(w.table.tag[comp], 401);
    EXPECT_TRUE(showsFile(w.Image1[comp], core::facefile(w.table.deckorder[comp])));
    // The judgement comes at exactly 1500 ms, not a tick earlier.
    advance(1499);
    EXPECT_EQ(w.Image1[user].Top, 3560) << "judged after a second and a half";
    advance(1);
    EXPECT_TRUE(w.Timer2.Enabled) << "the ace takes the table";
    // The user's card has the lower image index, so it slides first.
    EXPECT_EQ(w.sliding, user);
    advance(15);
    // One 15 ms tick moves a sliding card 100 twips up and 100 twips left.
    EXPECT_EQ(w.Image1[user].Top, 3460) << "100 twips a tick";
    EXPECT_EQ(w.Image1[user].Left, 3980);
    const std::vector<int> arrived = collect(w);
    EXPECT_EQ(arrived, (std::vector<int>{user, comp}));
    EXPECT_EQ(w.table.compcount, 27);
    EXPECT_EQ(w.table.playercount, 25);
    // Won cards join the bottom of the winner's pile, so the computer's 26 becomes 27 and the new
    // cards take tags 226 and 227.
    EXPECT_EQ(w.table.tag[user], 226);
    EXPECT_EQ(w.table.tag[comp], 227);
    EXPECT_TRUE(outOfSight(w, user));
    EXPECT_TRUE(w.yourdeck.Enabled);
    EXPECT_TRUE(w.newgame.Enabled);
    EXPECT_EQ(w.Timer1.Interval.get(), 1500);
    // The user's next card, KC, becomes the top of the pile.
    EXPECT_EQ(w.table.tag[image(w, "KC")], 101);
}

// Whether a won card is on its way is the window's own field, set while the card slides and
// cleared when it arrives, not a question put to the slide timers.
TEST_F(WarTest, ACardSlidesExactlyWhileTheWindowSaysSo) {
    wargame& w = openWith("2S KC 5D", "AH 3C 5S");
    for (int battle = 1; battle <= 2; ++battle) {
        SCOPED_TRACE(battle);
        click(w.yourdeck);
        EXPECT_EQ(w.sliding, 0);
        int slid = 0;
        // Steps 15 ms at a time for up to a minute, for as long as anything is busy.
        for (int ms = 0; ms < 60000 && busy(w); ms += 15) {
            advance(15);
            const bool sliding = w.Timer2.Enabled || w.Timer3.Enabled;
            // w.sliding is nonzero exactly while Timer2 or Timer3 runs, checked at every tick.
            ASSERT_EQ(w.sliding != 0, sliding) << ms << " ms";
            slid += sliding;
        }
        EXPECT_GT(slid, 0);
        EXPECT_EQ(w.sliding, 0);
    }
}

// Where each card lies is the table's alone: dealt, laid in a war, slid to a pile, no card's
// picture holds its place.
TEST_F(WarTest, NoCardsPictureKeepsItsPlace) {
    // Each image's own Tag text stays empty; all placement lives in w.table.tag.
    wargame& w = openWith("7S 2S 3S 4S KS 9D", "7H 2H 3H 4H 5H 8C");
    for (auto& [k, card] : w.Image1) EXPECT_EQ(card->Tag.get(), "") << "dealt, card image " << k;
    battle(w);
    battle(w);
    // The war wins 7H 2H 3H 4H 5H and the next battle wins 8C: 26 + 5 + 1 = 32.
    EXPECT_EQ(w.table.playercount, 26 + 6) << "the war and the next battle won";
    for (auto& [k, card] : w.Image1) EXPECT_EQ(card->Tag.get(), "") << "played, card image " << k;
}

TEST_F(WarTest, EqualCardsStartAWarWhoseCardsTurnUpBeforeTheJudgement) {
    wargame& w = openWith("7S 2S 3S 4S KS", "7H 2H 3H 4H 5H");
    click(w.yourdeck);
    advance(1500);
    const std::vector<std::string> userWar = {"2S", "3S", "4S"}, compWar = {"2H", "3H", "4H"};
    for (int k = 0; k < 3; ++k) {
        const platform::Image& u = w.Image1[image(w, userWar[k])];
        // The face-down war cards fan out 200 twips apart: the user's at 4280, 4480 and 4680, the
        // computer's at 3880, 3680 and 3480.
        EXPECT_EQ(u.Left, 4080 + 200 * (k + 1));
        EXPECT_EQ(u.Top, 3560);
        EXPECT_TRUE(showsFile(u, core::backfile));
        const platform::Image& c = w.Image1[image(w, compWar[k])];
        EXPECT_EQ(c.Left, 4080 - 200 * (k + 1));
        EXPECT_EQ(c.Top, 1560);
        EXPECT_TRUE(showsFile(c, core::backfile));
    }
    const int king = image(w, "KS"), five = image(w, "5H");
    // Each side's war face-up card sits 200 twips toward its own side: KS at 3760 and 5H at 1360.
    EXPECT_EQ(w.Image1[king].Top, 3760);
    EXPECT_EQ(w.Image1[king].Left, 4080);
    EXPECT_EQ(w.Image1[five].Top, 1360);
    EXPECT_TRUE(showsFile(w.Image1[king], core::facefile(w.table.deckorder[king])));
    // 305 marks KS as the fifth card on the user's table.
    EXPECT_EQ(w.table.tag[king], 305);
    // The piles number from their new tops.
    EXPECT_EQ(w.table.tag[6], 101);
    EXPECT_EQ(w.table.tag[32], 201);
    // Image 26, the user's last card, now counts 21st from the new top.
    EXPECT_EQ(w.table.tag[26], 121);
    EXPECT_EQ(sounds.played().size(), 2u);
    // Timer4 runs the pause before the face-down cards turn up.
    EXPECT_TRUE(w.Timer4.Enabled);
    advance(1499);
    EXPECT_TRUE(showsFile(w.Image1[image(w, "2S")], core::backfile));
    // The war's hidden cards turn face up 1500 ms after the judgement.
    advance(1);
    for (int k = 0; k < 3; ++k) {
        const int card = image(w, userWar[k]);
        EXPECT_TRUE(showsFile(w.Image1[card], core::facefile(w.table.deckorder[card]))) << userWar[k];
    }
    EXPECT_EQ(w.table.playertable, 5);
    advance(1499);
    // A further 1499 ms passes with nothing sliding yet.
    EXPECT_FALSE(w.Timer3.Enabled);
    const std::vector<int> arrived = collect(w);
    std::vector<int> sorted = arrived;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(arrived, sorted) << "the ten cards go in card image order";
    EXPECT_EQ(arrived.size(), 10u);
    // The user nets the computer's five cards: 26 - 5 + 10 = 31, and the computer keeps 26 - 5 =
    // 21.
    EXPECT_EQ(w.table.playercount, 31);
    EXPECT_EQ(w.table.compcount, 21);
    EXPECT_TRUE(showsFile(w.yourdeck, core::stockhalf));
}

TEST_F(WarTest, AWarWhoseFaceUpCardsTieLaysTheNextAfterThePauseWithNothingTurnedUp) {
    wargame& w = openWith("7S 2S 3S 4S 5S 6S 8S 9S JS", "7H 2H 3H 4H 5H 6H 8H 9H QH");
    click(w.yourdeck);
    advance(1500);
    ASSERT_EQ(w.table.playertable, 5) << "the sevens tie: the first war";
    // The war's fives tie as well, so Timer4 does not start the turn-up.
    EXPECT_FALSE(w.Timer4.Enabled) << "its fives tie as well";
    advance(1499);
    EXPECT_EQ(w.table.playertable, 5) << "the next war waits for the pause";
    advance(1);
    // The second war adds four more cards to the user's table, bringing it from 5 to 9.
    EXPECT_EQ(w.table.playertable, 9);
    EXPECT_EQ(w.table.playerface, image(w, "JS"));
    EXPECT_EQ(w.table.compface, image(w, "QH"));
    for (const char* down : {"2S", "3S", "4S", "6S", "8S", "9S"})
        EXPECT_TRUE(showsFile(w.Image1[image(w, down)], core::backfile)) << down;
    EXPECT_TRUE(w.Timer4.Enabled) << "the jack and the queen differ: all is turned up next";
}

TEST_F(WarTest, APileEmptiedByTheTurnHidesAndComesBackWithTheFirstCardWon) {
    // The user holds only AS, so the click empties the user's pile.
    wargame& w = openPiles("AS", 0, "2H 3H 4H 5H 6H", 0);
    click(w.yourdeck);
    EXPECT_FALSE(w.yourdeck.Visible);
    EXPECT_TRUE(w.compdeck.Visible);
    // The notice at the judgement, and again, still short, when the second card is handed over:
    // never while a card slides.
    boxes.expect(kUserShort, platform::vbOK);
    boxes.expect(kUserShort, platform::vbOK);
    advance(1500);
    // Only the judgement's notice has appeared by this point; the second waits for a card to be
    // handed over.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Card Numbers");
    EXPECT_EQ(boxes.shown()[0].style, platform::vbInformation);
    EXPECT_TRUE(w.Timer3.Enabled) << "the ace beats the two, raised to a three";
    while (w.table.playercount == 0) advance(1);
    EXPECT_TRUE(w.yourdeck.Visible);
    // A small pile comes back with the thin stock picture.
    EXPECT_TRUE(showsFile(w.yourdeck, core::stockthin));
    finish(w);
    EXPECT_EQ(w.table.playercount, 2);
    EXPECT_TRUE(w.yourdeck.Enabled);
}

TEST_F(WarTest, ASideShortOfCardsLosesEqualRanks) {
    // Judging by the final counts, the user starts with 6 cards and the computer with 3; the short
    // computer loses the tie of nines.
    wargame& w = openPiles("9S", 5, "9H", 2);
    boxes.expect(kComputerShort, platform::vbOK);
    boxes.expect(kComputerShort, platform::vbOK);
    battle(w);
    // The user gains the computer's nine: 6 + 1 = 7, leaving the computer 3 - 1 = 2.
    EXPECT_EQ(w.table.playercount, 7);
    EXPECT_EQ(w.table.compcount, 2);
    // Any rank raised for the battle is restored to its plain value afterwards.
    for (int k = 1; k <= 52; ++k)
        EXPECT_EQ(w.table.cardrank[k], rankvalue(w.table.deckorder[k])) << "the raise is gone, card " << k;
}

// winnerEnds is 0 in the Yes cases, where a new game is dealt instead.
struct EndCase {
    bool userWins;
    int first, second;  // the answers to the question at each of the two cards
    int winnerEnds;     // the winner's cards once both have arrived
};

TEST_F(WarTest, TheFirstCardReachingAPileWhileTheOtherIsEmptyAsksTheQuestion) {
    // Two No answers keep the finished table; a Yes at the first card deals again at once.
    const EndCase cases[] = {
        {true, platform::vbNo, platform::vbNo, 3},
        {false, platform::vbNo, platform::vbNo, 6},
        {true, platform::vbYes, 0, 0},
        {false, platform::vbYes, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.userWins ? "won" : "lost") + (c.first == platform::vbYes ? ", Yes" : ", No"));
        // In the win case AS plus one card ends at 3 after taking KH; in the loss case AS plus
        // four ends at 6 after taking QH.
        wargame& w = c.userWins ? openPiles("AS", 1, "KH", 0) : openPiles("QH", 0, "AS", 4);
        const char* notice = c.userWins ? kComputerShort : kUserShort;
        const char* question = c.userWins ? "You Win! Play again?" : "You Lost! Play again?";
        // Box indexes are offset by this case's start, since earlier cases share the same boxes
        // object.
        const std::size_t shownBefore = boxes.shown().size();
        click(w.yourdeck);
        boxes.expect(notice, platform::vbOK);
        boxes.expect(question, c.first);
        if (c.first == platform::vbNo) {
            boxes.expect(notice, platform::vbOK);
            boxes.expect(question, c.second);
            finish(w);
            // Index shownBefore + 1 is the first question, shown right after the notice.
            EXPECT_EQ(boxes.shown()[shownBefore + 1].title, "Keep Playing?");
            EXPECT_EQ(boxes.shown()[shownBefore + 1].style, platform::vbYesNo + platform::vbInformation);
            // The finished table stays closed until New Game.
            EXPECT_FALSE(w.yourdeck.Enabled);
            EXPECT_TRUE(w.newgame.Enabled);
            EXPECT_EQ(c.userWins ? w.table.playercount : w.table.compcount, c.winnerEnds);
            chooseMenu(w.newgame);
            EXPECT_TRUE(w.yourdeck.Enabled);
            EXPECT_EQ(w.table.playercount, 26);
        } else {
            while (boxes.shown().size() < shownBefore + 2) advance(15);
            // A new game at once: every timer stopped and every card back in a pile.
            EXPECT_FALSE(busy(w));
            EXPECT_EQ(w.table.playercount, 26);
            EXPECT_EQ(w.table.compcount, 26);
            for (int k = 1; k <= 52; ++k) EXPECT_TRUE(outOfSight(w, k)) << k;
            EXPECT_TRUE(w.yourdeck.Enabled);
            EXPECT_FALSE(w.newgame.Enabled) << "until the new game's first battle has ended";
            // Its first battle is judged after the full pause.
            click(w.yourdeck);
            advance(1499);
            EXPECT_EQ(w.table.playertable, 1);
            // By 1499 ms the turned card already carries a table tag, and nothing slides before
            // the judgement.
            EXPECT_GE(w.table.tag[w.table.playerface], kUserTable);
            EXPECT_FALSE(w.Timer2.Enabled || w.Timer3.Enabled);
            finish(w);
            EXPECT_TRUE(w.newgame.Enabled);
        }
        // Every scripted box of the case must have been consumed.
        boxes.verifyAllUsed();
        w.Unload();
        settle();
    }
}

TEST_F(WarTest, CardsThatLeftAWarFaceDownShowTheirFacesWhenTurnedAgain) {
    // The war's face-up fives tie again; the computer, three cards left, is short, so the user's
    // five wins without the war's cards ever being turned up.
    wargame& w = openPiles("7S 2S 3S 4S 5S", 0, "7H 2H 3H 4H 5H 6H 10H JH", 0);
    click(w.yourdeck);
    advance(1500);
    EXPECT_FALSE(w.yourdeck.Visible) << "the war took the user's last cards";
    // Notices are scripted ahead of time for every point where the computer is short during the
    // slides.
    for (int k = 0; k < 10; ++k) boxes.expect(kComputerShort, platform::vbOK);
    finish(w);
    const int two = image(w, "2S");
    // A card won face down still shows its back in the pile.
    EXPECT_TRUE(showsFile(w.Image1[two], core::backfile));
    EXPECT_EQ(w.table.playercount, 10);
    EXPECT_TRUE(w.yourdeck.Visible);
    for (int k = 0; k < 2; ++k) boxes.expect(kComputerShort, platform::vbOK);
    battle(w);
    // After one more battle the two is the user's top card, tag 101.
    ASSERT_EQ(w.table.tag[two], 101);
    click(w.yourdeck);
    EXPECT_EQ(w.table.playerface, two);
    // Turning the two again shows its face even though it left the war face down.
    EXPECT_TRUE(showsFile(w.Image1[two], core::facefile(w.table.deckorder[two])));
    boxes.expect(kComputerShort, platform::vbOK);
    boxes.expect(kComputerShort, platform::vbOK);
    finish(w);
}

TEST_F(WarTest, AWarWithNothingToLayEndsOnThePlainRanks) {
    // The nine, raised because the computer has no cards, ties the ten; both piles are empty, so
    // the war lays nothing and the ten takes the table.
    wargame& w = openPiles("9S", 0, "10H", 0);
    click(w.yourdeck);
    EXPECT_FALSE(w.yourdeck.Visible);
    EXPECT_FALSE(w.compdeck.Visible);
    boxes.expect(kComputerShort, platform::vbOK);
    advance(1500);
    // The bare war still runs Timer4, marked by the table's barewar flag.
    EXPECT_TRUE(w.Timer4.Enabled);
    EXPECT_TRUE(w.table.barewar);
    boxes.expect(kComputerShort, platform::vbOK);
    boxes.expect("You Lost! Play again?", platform::vbNo);
    boxes.expect(kComputerShort, platform::vbOK);
    boxes.expect("You Lost! Play again?", platform::vbNo);
    finish(w);
    // The ten takes the table, so the computer ends with 2 cards and the user's side closes.
    EXPECT_EQ(w.table.compcount, 2);
    EXPECT_FALSE(w.yourdeck.Enabled);
    EXPECT_TRUE(w.newgame.Enabled);
}

// The user's 26 cards, eights and up, each beat the computer's card at the same place, so the
// computer's pile runs down one battle after another until its last card is lost.
TEST_F(WarTest, AWholeGameIsWonBattleByBattle) {
    wargame& w = openWith("AS AC AD AH KS KC KD KH QS QC QD QH JS JC JD JH 10S 10C 10D 10H 9S 9C 9D 9H 8S 8C",
                          "8D 8H 2S 2C 2D 2H 3S 3C 3D 3H 4S 4C 4D 4H 5S 5C 5D 5H 6S 6C 6D 6H 7S 7C 7D 7H");
    // Each of the first 22 battles moves exactly one card, and the user's pile picture follows the
    // count.
    for (int n = 1; n <= 22; ++n) {
        battle(w);
        ASSERT_EQ(w.table.compcount, 26 - n);
        ASSERT_EQ(w.table.playercount, 26 + n);
        EXPECT_TRUE(showsFile(w.yourdeck, pilepicture(w.table.playercount)));
    }
    EXPECT_TRUE(boxes.shown().empty());
    // From battle 23 the computer is short at both the judgement and the hand-over, giving two
    // notices per battle.
    for (int n = 23; n <= 25; ++n) {
        boxes.expect(kComputerShort, platform::vbOK);
        boxes.expect(kComputerShort, platform::vbOK);
        battle(w);
    }
    EXPECT_TRUE(showsFile(w.compdeck, core::stockthin));
    click(w.yourdeck);
    // Turning the computer's last card empties and hides its pile.
    EXPECT_FALSE(w.compdeck.Visible);
    boxes.expect(kComputerShort, platform::vbOK);
    boxes.expect("You Win! Play again?", platform::vbNo);
    boxes.expect(kComputerShort, platform::vbOK);
    boxes.expect("You Win! Play again?", platform::vbNo);
    finish(w);
    EXPECT_EQ(w.table.playercount, 52);
    // Holding all 52 cards shows the full stock picture.
    EXPECT_TRUE(showsFile(w.yourdeck, core::stockfull));
    EXPECT_FALSE(w.yourdeck.Enabled);
    EXPECT_TRUE(w.newgame.Enabled);
}

}  // namespace
