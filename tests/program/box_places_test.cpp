#include "game_endings.h"
#include "program_test.h"

#include "games/backgammon/backgammon.h"
#include "games/backgammon/backgammonscore.h"
#include "games/backgammon/board_builder.h"
#include "games/crazy8s-war/choosesuitcrazy8.h"
#include "games/crazy8s-war/crazy8s.h"
#include "games/crazy8s-war/crazy8s_builder.h"
#include "games/crazy8s-war/war_builder.h"
#include "games/crazy8s-war/wargame.h"
#include "games/euchre/euchre.h"
#include "games/euchre/euchre_cards.h"
#include "games/gin/gin.h"
#include "games/gin/gin_builder.h"
#include "games/gin/ginscore.h"
#include "games/hearts/hearts.h"
#include "games/hearts/heartsscore.h"
#include "games/memory/colorgame.h"
#include "games/memory/memorycompbig.h"
#include "games/memory/memorycompsmall.h"
#include "games/memory/memoryscorebig.h"
#include "games/seawar/seawar.h"
#include "games/smallsolitaires/calculation.h"
#include "games/smallsolitaires/calculation_rules.h"
#include "games/smallsolitaires/interlockpuzzle.h"
#include "games/smallsolitaires/solitaire_decks.h"
#include "games/spades/spades.h"
#include "games/spades/spadescore.h"
#include "games/tictactoe-hangman/hangman.h"
#include "games/tictactoe-hangman/tictactoe.h"
#include "games/towers-foreaft/foreaft.h"
#include "games/towers-foreaft/foreaft_solver.h"
#include "games/towers-foreaft/towers.h"
#include "platform/files/files.h"
#include "platform/forms/boxes.h"
#include "platform/services/services.h"
#include "shell/form5.h"

#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Every box a game opens leaves in sight what it speaks of. At each screen size, also with a task
// bar and frames of a tall title where the window system reports them, wherever some
// place on the screen leaves those parts clear, the box, at its real size and placed as it places
// itself, covers none of them; where every place covers some, it covers no more of them than the
// place that covers least.
namespace {

using platform::BoxRequest;
using platform::Control;
using platform::loaded;
using platform::ScreenRect;
using Controls = std::vector<const Control*>;

class BoxPlaces;

struct Row {
    std::string name;
    std::vector<std::string> prompts;        // every box the play brings, in order, by a part of its prompt
    std::function<void(BoxPlaces&)> play;    // opens the window and brings the boxes about
    std::function<Controls()> spokenOf;      // what the player must see while a box is open
    std::set<std::string> yes = {};          // the questions answered Yes; the rest No or OK
    // A window of the game's shown above it (a score window, the suit choice), which a box that
    // belongs to it leaves in sight too, its title included, while it shows.
    std::function<const platform::Form*()> above = {};
};

// Where the controls that show now lie on the screen.
std::vector<ScreenRect> areasOf(const Controls& controls) {
    std::vector<ScreenRect> areas;
    for (const Control* control : controls)
        if (control->Visible && control->container()->showing()) areas.push_back(gp::shownArea(*control));
    return areas;
}

// A screen, with what its window system reports: the room its panels leave and the frame it draws
// (none reported: the whole screen and a title bar's allowance).
struct Screen {
    std::string name;
    platform::ScreenSize size;
    std::optional<platform::PixelRect> available = {};
    std::optional<platform::FrameMargins> frame = {};
};

// A task bar along the foot of the screen and frames with a tall title and wide borders.
constexpr platform::FrameMargins kTallTitle{5, 24, 5, 5};
const Screen kScreens[] = {
    {"640", {640, 480}},
    {"800", {800, 600}},
    {"1024", {1024, 768}},
    {"640WithTaskBar", {640, 480}, platform::PixelRect{0, 0, 640, 454}, kTallTitle},
    {"1024WithTaskBar", {1024, 768}, platform::PixelRect{0, 0, 1024, 742}, kTallTitle},
};

class BoxPlaces : public ProgramTest,
                  public ::testing::WithParamInterface<std::tuple<const Row*, const Screen*>> {
public:
    using ProgramTest::advance;
    using ProgramTest::click;
    using ProgramTest::drag;
    using ProgramTest::dragToTheMiddle;
    using ProgramTest::settle;

    std::size_t seen() const { return prompts_.size(); }

    // Clicks the cells in order, each answered by the computer after its wait, until a box shows.
    void playCells(tictactoe& w, const std::vector<int>& cells) {
        const std::size_t before = seen();
        for (const int cell : cells) {
            click(w.Picture1[cell]);
            if (seen() != before) return;
            advance(1500);
            if (seen() != before) return;
        }
    }

protected:
    void check(const Row& row) {
        boxes.answerWith([&row, this](const BoxRequest& box) {
            prompts_.push_back(box.prompt);
            std::vector<ScreenRect> parts = areasOf(row.spokenOf());
            if (const platform::Form* above = row.above ? row.above() : nullptr; above && above->Visible)
                parts.push_back(framedFootprint(*above));

            EXPECT_EQ(gp::needlessCover(box, parts), "");
            if ((box.style & 7) != platform::vbYesNo) return platform::BoxReply{platform::vbOK, {}};
            return platform::BoxReply{row.yes.contains(box.prompt) ? platform::vbYes : platform::vbNo, {}};
        });
        row.play(*this);
        ASSERT_EQ(prompts_.size(), row.prompts.size()) << ::testing::PrintToString(prompts_);
        for (std::size_t k = 0; k < prompts_.size(); ++k)
            EXPECT_NE(prompts_[k].find(row.prompts[k]), std::string::npos) << prompts_[k];
    }

private:
    // Where a window lies with its frame, as Qt has it.
    static ScreenRect framedFootprint(const platform::Form& window) {
        const QRect outer = window.topLevel()->frameGeometry();
        return {outer.x() * 15.0, outer.y() * 15.0, outer.width() * 15.0, outer.height() * 15.0};
    }

    std::vector<std::string> prompts_;
};

// The cards of a memory board showing their faces, and the labels beside them.
template <class W>
Controls faceUp(const W& w, Controls labels) {
    for (const auto& [position, card] : w.Image1) {
        const platform::Picture face = platform::LoadPicture(memoryrules::pairface(w.table.deckorder[position]));
        const bool up = card->Picture.get() && card->Picture->image() == face.image();
        if (card->Visible && up) labels.push_back(card.get());
    }
    return labels;
}

std::vector<std::int16_t> inOrder(int cards) {
    std::vector<std::int16_t> order;
    for (int code = 1; code <= cards; ++code) order.push_back(static_cast<std::int16_t>(code));
    return order;
}

// A draw that gives the numbers chosen, then counts through 1..n.
tictactoerules::Draw scripted(std::deque<int> numbers) {
    return [numbers, next = 0](int n) mutable {
        if (numbers.empty()) return next++ % n + 1;
        const int value = numbers.front();
        numbers.pop_front();
        return value;
    };
}

// Both boards against the computer: the computer's pair, then the user's pairs to the last.
void playMemory(BoxPlaces& t, memorycomp& w) {
    w.dealKnown(inOrder(w.table.cards));
    w.drawWith(scripted({5, 6, 7, 9}));
    t.click(w.Image1[1]);
    t.click(w.Image1[3]);
    t.advance(7000);
    for (int k = 1; 2 * k <= w.table.cards; ++k) {
        if (k == 3) continue;
        t.click(w.Image1[2 * k - 1]);
        t.click(w.Image1[2 * k]);
    }
}

Controls memoryLooks() {
    const memorycomp* w = loaded<memorycompsmall>();
    if (!w) w = loaded<memorycompbig>();
    return faceUp(*w, {&w->Label1, &w->Label3, &w->Label2, &w->Label4});
}

// The computer's pair, then the user's.
std::vector<std::string> memoryPrompts(int userPairs) {
    std::vector<std::string> prompts{"Computer Match"};
    prompts.insert(prompts.end(), userPairs, "You've found a match");
    prompts.push_back("You Win, Keep Playing?");
    return prompts;
}

// A War table with short piles, the user's pile clicked and the battle played out.
void playWar(BoxPlaces& t, const std::string& user, int userMore, const std::string& comp, int compMore) {
    wargame& w = t.game<wargame>();
    w.dealKnown(wartest::deck(user, comp));
    t.settle();
    w.table = wartest::piles(user, userMore, comp, compMore);
    t.click(w.yourdeck);
    for (int ms = 0; ms < 60000 && (w.Timer1.Enabled || w.Timer2.Enabled || w.Timer3.Enabled || w.Timer4.Enabled);
         ms += 15)
        t.advance(15);
}

Controls warLooks() {
    const wargame* w = loaded<wargame>();
    Controls looks{&w->compdeck, &w->Label2, &w->yourdeck, &w->Label1};
    for (int k = 1; k <= warrules::kCards; ++k)
        if (w->table.tag[k] > warrules::kUserTable) looks.push_back(&w->Image1[k]);
    return looks;
}

// A Euchre table with a known deal, which the user makes trump on in the first round.
euchre& dealEuchre(BoxPlaces& t) {
    t.mainWindow();
    euchre& e = platform::window<euchre>();
    e.table.dealer = 1;
    e.dealKnown(euchretest::order({"AH KH AC KC AS", "QH JH QC JC KS", "AD KD QD JD TD", "TH 9H TC 9C QS", "9D"}));
    e.Show();
    t.settle();
    return e;
}

// The first round of making trump, the turned card accepted.
void playEuchreRoundOne(BoxPlaces& t, euchre& e) {
    for (int tick = 0; tick < 12 && !e.handinplay(); ++tick) t.advance(1000);
}

const std::vector<std::string> kEuchreRoundOne = {"Do you accept this card for Trump Suit?",
                                                  "Trump Suit is now diamonds", "Do you wish to play alone?"};

// Both rounds of making trump, the turned card declined: where Pick Suit shows, the user answers it
// with the control `pick` gives (the Pass label or a suit); else the last seat names hearts.
void playEuchreRoundTwo(BoxPlaces& t, euchre& e, platform::Control& (*pick)(euchre&)) {
    for (int tick = 0; tick < 12 && !e.handinplay(); ++tick) {
        t.advance(1000);
        if (e.Frame1.Visible) t.click(pick(e));
    }
}

std::vector<std::string> euchreRoundTwo(const char* suit) {
    return {"Do you accept this card for Trump Suit?", std::string("Trump Suit is now ") + suit,
            "Do you wish to play alone?"};
}

Controls partnersCards(const euchre& e) {
    Controls cards;
    for (int slot = 1; slot <= 5; ++slot) cards.push_back(&e.compcard[slot]);
    return cards;
}

// The hand, the turned card, the trump picture, the Pick Suit frame and the partner's cards, name
// and remark.
Controls euchreLooks() {
    const euchre* e = loaded<euchre>();
    Controls looks = partnersCards(*e);
    looks.insert(looks.end(), {&e->Image3, &e->Image4, &e->Frame1, &e->Label12, &e->Label6});
    for (int slot = 1; slot <= 5; ++slot) looks.push_back(&e->Image1[slot]);
    return looks;
}

// Crazy 8s with a known deal: the user's seven cards, the computer's seven, the starter, the stock.
crazy8s& dealCrazy8s(BoxPlaces& t, const std::string& user, const std::string& comp, const std::string& stock = "") {
    crazy8s& c = t.game<crazy8s>();
    c.dealKnown(crazy8stest::deck(user, comp, "2H", stock));
    t.settle();
    return c;
}

void playCard(BoxPlaces& t, crazy8s& c, const std::string& name) {
    t.drag(c.Image1[crazy8stest::image(c.table, name)], c.Image2);
}

// Six rounds in which each side follows the other's card; then the user holds the ten of diamonds
// and the computer an eight, and the stock's first card is the nine of hearts.
crazy8s& raceCrazy8s(BoxPlaces& t) {
    crazy8s& c = dealCrazy8s(t, "3H 4C 5D 6S 7H 9C 10D", "3C 4D 5S 6H 7C 9D 8S", "9H");
    for (const char* card : {"3H", "4C", "5D", "6S", "7H", "9C"}) {
        playCard(t, c, card);
        t.advance(1000);
    }
    return c;
}

Controls crazy8sLooks() {
    const crazy8s* c = loaded<crazy8s>();
    return platform::controlsOf({&c->Command1, &c->Label1, &c->Label2}, c->Image1, c->compcard);
}

// The user, with the rules open beside the game, turns to them while a dialog of the game shows:
// the boxes that follow its closing still speak of the game, not of the rules.
void turnToTheRules(BoxPlaces& t) {
    platform::userActivate(*loaded<Form5>());
    t.settle();
}

// The table opened, then a hand ended with these totals and its score window closed; with the
// rules read meanwhile where asked.
void endSpadesHand(BoxPlaces& t, int ours, int theirs, bool rulesRead = false) {
    spades& s = t.game<spades>();
    if (rulesRead) t.choose(s.rules);
    for (platform::Timer* timer : {&s.Timer1, &s.Timer2, &s.Timer3}) timer->Enabled = false;
    s.table.teamscore = {ours, theirs};
    platform::window<Spadescore>().handdone = true;
    s.scorecard_Click();
    t.settle();
    if (rulesRead) turnToTheRules(t);
    t.shut(platform::window<Spadescore>());
    t.settle();
}

Controls spadesLooks() {
    const spades* s = loaded<spades>();
    return platform::controlsOf({&s->Label9, &s->Label10, &s->Label16, &s->Label17, &s->Label18, &s->Label11,
                                 &s->Label12, &s->Label13, &s->Label14, &s->Label15, &s->Label5, &s->Label6,
                                 &s->Label7, &s->Label8},
                                s->Image1, s->Shape3, s->Shape1);
}

Controls ginLooks() {
    const gin* g = loaded<gin>();
    return platform::controlsOf({&g->Image2, &g->Label2, &g->Label1}, g->Image1);
}

// The board with the checkers placed as given, the match kept.
backgammon& backgammonBoard(BoxPlaces& t, const bgrules::BackgammonTable& board, int cube) {
    platform::writeSetting("\\Data\\firstroll.dat", "P");
    backgammon& b = t.game<backgammon>();
    bgrules::BackgammonTable placed = board;
    placed.cubevalue = cube;
    b.table = placed;
    b.layout();
    return b;
}

Controls backgammonLooks() {
    const backgammon* b = loaded<backgammon>();
    return platform::controlsOf({&b->Image3, &b->die1, &b->die2, &b->Image4, &b->Label1, &b->Label2}, b->Image2);
}

// Moves a tower of discs from one peg to another by dragging each disc onto the peg's top.
void moveTower(BoxPlaces& t, towers& w, int discs, int from, int to, int spare) {
    if (discs == 0) return;
    moveTower(t, w, discs - 1, from, spare, to);
    t.drag(w.piece[discs], w.Image1[to], w.Image1[to].Width / 2, 150);
    moveTower(t, w, discs - 1, spare, to, from);
}

template <class T>
void solveTowers(BoxPlaces& t) {
    towers& w = t.game<T>();
    moveTower(t, w, w.table.n, 1, 3, 2);
}

Controls towersLooks() {
    for (platform::Form* form : platform::loadedForms())
        if (const auto* w = dynamic_cast<const towers*>(form)) return platform::controlsOf({}, w->Image1, w->piece);
    return {};
}

// A Hangman puzzle whose answer is the one entry of the word list, guessed letter by letter.
void guessHangman(BoxPlaces& t, const char* guesses) {
    platform::writeSetting("\\easywords.dat", "140***hot air balloon***@@@Thing@@@!!!\r\n");
    hangman& w = t.game<hangman>();
    for (const char* letter = guesses; *letter; ++letter) t.click(w.Command1[*letter - 'a' + 1]);
}

Controls hangmanLooks() {
    const hangman* w = loaded<hangman>();
    return platform::controlsOf({&w->Image1, &w->Label2, &w->Label1}, w->space);
}

const char* kLostMatch = "You Lost the match! Play again?";
const char* kWonMatch = "You win the match! Play again?";
const char* kUserShort = "You do not have enough cards for a war";
const char* kComputerShort = "The Computer does not have enough cards for a war";

const Row kRows[] = {
    {"TicTacToe",
     {"Computer Wins", kLostMatch, "Cat", kLostMatch, "You Win", kWonMatch},
     [](BoxPlaces& t) {
         platform::writeSetting("\\tictacwhat.dat", "X");
         platform::writeSetting("\\tictacto.dat", "1");
         tictactoe& w = t.game<tictactoe>();
         t.playCells(w, {1, 2, 4});
         t.playCells(w, {1, 3, 8, 6, 7});
         w.draw = scripted({2});
         t.advance(1500);
         t.playCells(w, {1, 8, 7, 4});
     },
     [] {
         const tictactoe* w = loaded<tictactoe>();
         return platform::controlsOf({&w->Label1, &w->Label3, &w->Label2, &w->Label4}, w->Picture1);
     }},
    {"MemorySmall", memoryPrompts(5),
     [](BoxPlaces& t) {
         platform::writeSetting("\\conskill.dat", "EASY");
         playMemory(t, t.game<memorycompsmall>());
     },
     memoryLooks},
    {"MemoryBig", memoryPrompts(11),
     [](BoxPlaces& t) {
         platform::writeSetting("\\conskill.dat", "EASY");
         playMemory(t, t.game<memorycompbig>());
     },
     memoryLooks},
    {"MemoryTimed",
     [] {
         std::vector<std::string> prompts(12, "You've found a match");
         prompts.push_back("You Win, Keep Playing?");
         return prompts;
     }(),
     [](BoxPlaces& t) {
         memoryscorebig& w = t.game<memoryscorebig>();
         w.dealKnown(inOrder(24));
         for (int k = 1; k <= 12; ++k) {
             t.click(w.Image1[2 * k - 1]);
             t.click(w.Image1[2 * k]);
         }
     },
     [] {
         const memoryscorebig* w = loaded<memoryscorebig>();
         return faceUp(*w, {&w->Label1, &w->Label3});
     }},
    {"WarUserShort", {kUserShort, kUserShort}, [](BoxPlaces& t) { playWar(t, "AS", 0, "2H 3H 4H 5H 6H", 0); },
     warLooks},
    {"WarComputerShort", {kComputerShort, kComputerShort}, [](BoxPlaces& t) { playWar(t, "9S", 5, "9H", 2); },
     warLooks},
    {"WarWon", {kComputerShort, "You Win! Play again?", kComputerShort, "You Win! Play again?"},
     [](BoxPlaces& t) { playWar(t, "AS", 1, "KH", 0); }, warLooks},
    {"WarLost", {kUserShort, "You Lost! Play again?", kUserShort, "You Lost! Play again?"},
     [](BoxPlaces& t) { playWar(t, "QH", 0, "AS", 4); }, warLooks},
    {"ForeAndAft", {"You Win! Play again?"},
     [](BoxPlaces& t) {
         foreaft& w = t.game<foreaft>();
         for (const int piece : foreafttest::solution()) {
             t.click(w.picture2[piece]);
             while (w.Timer1.Enabled || w.Timer2.Enabled) t.advance(15);
         }
     },
     [] { return platform::controlsOf({}, loaded<foreaft>()->Picture1); }},
    {"EuchreRoundOne", kEuchreRoundOne, [](BoxPlaces& t) { playEuchreRoundOne(t, dealEuchre(t)); }, euchreLooks,
     {"Do you accept this card for Trump Suit?"}},
    {"EuchreRoundOneTableDragged", kEuchreRoundOne,
     [](BoxPlaces& t) {
         euchre& e = dealEuchre(t);
         t.dragToTheMiddle(e, partnersCards(e));
         playEuchreRoundOne(t, e);
     },
     euchreLooks, {"Do you accept this card for Trump Suit?"}},
    {"EuchreRoundTwoNamedByAComputer", euchreRoundTwo("Hearts"),
     [](BoxPlaces& t) {
         playEuchreRoundTwo(t, dealEuchre(t), [](euchre& e) -> platform::Control& { return e.Label10; });
     },
     euchreLooks},
    {"EuchreRoundTwoPickedBesideTheFrame", euchreRoundTwo("Clubs"),
     [](BoxPlaces& t) {
         playEuchreRoundTwo(t, dealEuchre(t), [](euchre& e) -> platform::Control& { return e.Image8; });
     },
     euchreLooks},
    {"EuchreRoundTwoPickedTheFrameGone", euchreRoundTwo("Diamonds"),
     [](BoxPlaces& t) {
         playEuchreRoundTwo(t, dealEuchre(t), [](euchre& e) -> platform::Control& { return e.Image7; });
     },
     euchreLooks},
    {"Crazy8sEights", {"The Suit is now clubs", "The suit is now diamonds"},
     [](BoxPlaces& t) {
         crazy8s& c = dealCrazy8s(t, "8C 8D 2S 3S 4S 5S 6S", "8S 4D 5D 6D 7D 9D KC");
         playCard(t, c, "8C");
         t.click(platform::window<choosesuitcrazy8>().Image3);
     },
     crazy8sLooks,
     {},
     [] { return loaded<choosesuitcrazy8>(); }},
    {"Crazy8sEightsBesideTheRules", {"The Suit is now clubs", "The suit is now diamonds"},
     [](BoxPlaces& t) {
         crazy8s& c = dealCrazy8s(t, "8C 8D 2S 3S 4S 5S 6S", "8S 4D 5D 6D 7D 9D KC");
         t.choose(c.rules);
         playCard(t, c, "8C");
         turnToTheRules(t);
         t.click(platform::window<choosesuitcrazy8>().Image3);
     },
     crazy8sLooks,
     {},
     [] { return loaded<choosesuitcrazy8>(); }},
    {"Crazy8sWon", {"You Win, Keep Playing?"}, [](BoxPlaces& t) { playCard(t, raceCrazy8s(t), "10D"); },
     crazy8sLooks},
    {"Crazy8sLost", {"The suit is now hearts", "You Lost, Keep Playing?"},
     [](BoxPlaces& t) {
         crazy8s& c = raceCrazy8s(t);
         t.click(c.Command1);
         playCard(t, c, "9H");
         t.advance(1000);
     },
     crazy8sLooks},
    {"SpadesBidding", {"Your Partner suggests a bid of", "Would You like to make a personal Nil Bid?"},
     [](BoxPlaces& t) { t.click(t.game<spades>().Command3[4]); }, spadesLooks},
    {"SpadesBlindNil",
     {"Your Partner suggests a bid of", "Would you like to place a personal Blind Nil bid?",
      "Your Partner suggests a bid of"},
     [](BoxPlaces& t) { endSpadesHand(t, -130, 58); }, spadesLooks},
    {"SpadesWon", {"Your Partner suggests a bid of", "You Win, Play again?"},
     [](BoxPlaces& t) { endSpadesHand(t, 500, 0); }, spadesLooks},
    {"SpadesLost", {"Your Partner suggests a bid of", "You Lost, Play again?"},
     [](BoxPlaces& t) { endSpadesHand(t, -500, 0); }, spadesLooks},
    {"SpadesWonBesideTheRules", {"Your Partner suggests a bid of", "You Win, Play again?"},
     [](BoxPlaces& t) { endSpadesHand(t, 500, 0, true); }, spadesLooks},
    {"Hearts", {" Wins! Play again?"},
     [](BoxPlaces& t) { endHeartsGame(t); },
     [] {
         const heartsscore* s = loaded<heartsscore>();
         return Controls{&s->Label1, &s->Label2, &s->Label3, &s->Label4};
     },
     {},
     [] { return loaded<heartsscore>(); }},
    {"GinKnocks", {" Knocks", "Your total of unmatched card is smaller!"},
     [](BoxPlaces& t) {
         t.game<gin>().dealKnown(gintest::deal("2H 3H 4H 8S 8C 8H JC QC KC 9S", "AS 2S 3S 4C 5C 6C 7D 8D 9D 5H", "KS"),
                                 4, ginrules::kUser);
     },
     ginLooks},
    {"GinLost", {"You Lost! Play again?"},
     [](BoxPlaces& t) {
         gin& g = t.game<gin>();
         g.table.gamescore = {0, 20, 80};
         t.choose(g.to75);
         t.choose(g.score);
         t.shut(*loaded<ginscore>());
         t.settle();
     },
     ginLooks},
    {"BackgammonUserDoubles", {"Are you sure you wish to double?", " does not accept the double, You Win!"},
     [](BoxPlaces& t) { t.click(backgammonBoard(t, bgtest::board({{22, 15}}, {{12, 15}}), 2).Image4); },
     backgammonLooks, {"Are you sure you wish to double?"}},
    {"BackgammonComputerDoubles", {" wants to double?", "You Lost by not accepting the double"},
     [](BoxPlaces& t) {
         backgammon& b = backgammonBoard(t, bgtest::board({{2, 15}}, {{3, 15}}), 4);
         b.Timer3.Enabled = true;
         t.advance(20);
     },
     backgammonLooks},
    {"BackgammonVerdict", {"After 3 games you have a higher score than"},
     [](BoxPlaces& t) {
         platform::writeSetting("\\Data\\backgammonto.dat", "3");
         backgammon& b = t.game<backgammon>();
         b.table.playerwins = 1;
         b.table.compwins = 2;
         b.table.playerscore = 4;
         b.table.compscore = 2;
         t.choose(b.viewscore);
     },
     [] {
         const backgammonscore* s = loaded<backgammonscore>();
         return Controls{&s->Label1, &s->Label2, &s->Label3, &s->Label4};
     }},
    {"SeaWarPlacing", {"You Need to Position all your ships"}, [](BoxPlaces& t) { t.click(t.game<seawar>().Command2); },
     [] {
         const seawar* w = loaded<seawar>();
         return Controls{&w->Image3, &w->Shape1, &w->cruiserside, &w->destroyerside, &w->subside, &w->battleshipside,
                         &w->accside};
     }},
    {"TowersSmall", {"You Win! Play again?"}, solveTowers<towers1>, towersLooks},
    {"TowersMedium", {"You Win! Play again?"}, solveTowers<towers2>, towersLooks},
    {"TowersLarge", {"You Win! Play again?"}, solveTowers<towers3>, towersLooks},
    {"Calculation", {"You Win! Play again?"},
     [](BoxPlaces& t) {
         calculation& c = t.game<calculation>();
         c.dealKnown(solitairetest::calculationDeal(true).order);
         for (int left = calculationrules::kStockCards; left > 0; --left) {
             t.click(c.deckpic);
             const int turned = c.table.turned + calculationrules::kFirstStock - 1;
             for (int f = 1; f <= calculationrules::kFoundations; ++f)
                 if (calculationrules::takes(c.table, turned, f)) {
                     t.drag(c.Image1[turned], c.Image3[f]);
                     break;
                 }
         }
     },
     [] {
         const calculation* c = loaded<calculation>();
         return platform::controlsOf({&c->deckpic}, c->Image1, c->Image2, c->Image3);
     }},
    {"Interlock", {"You Win"},
     [](BoxPlaces& t) {
         interlockpuzzle& w = t.game<interlockpuzzle>();
         w.dealKnown(8, {1, 2, 3, 4, 5, 6, 7, 8});
         t.click(w.Image1[8]);
     },
     [] {
         const interlockpuzzle* w = loaded<interlockpuzzle>();
         return platform::controlsOf({}, w->Image2, w->Image1);
     }},
    {"ColorMemorization", {"You Lost! Play again?"},
     [](BoxPlaces& t) {
         platform::writeSetting("\\colorspeed.dat", "FAST");
         colorgame& w = t.game<colorgame>();
         w.dealKnown({4, 3, 2, 1});
         for (int waited = 0; waited < 60000 && !w.main[1].Enabled; waited += 50) t.advance(50);
         t.click(w.main[1]);
     },
     [] {
         const colorgame* w = loaded<colorgame>();
         return platform::controlsOf({&w->Label1}, w->main);
     }},
    {"HangmanWon", {"You Win, Keep Playing?"}, [](BoxPlaces& t) { guessHangman(t, "hotairbln"); }, hangmanLooks},
    {"HangmanLost", {"You Lost, Play Again?"}, [](BoxPlaces& t) { guessHangman(t, "cdfgkm"); }, hangmanLooks},
    {"HangmanNoWords", {"The word list easywords.dat is missing or damaged."},
     [](BoxPlaces& t) {
         platform::writeSetting("\\easywords.dat", "no entry");
         t.game<hangman>();
     },
     hangmanLooks},
};

TEST_P(BoxPlaces, EveryBoxLeavesInSightWhatItSpeaksOf) {
    const auto& [row, screen] = GetParam();
    setScreen(screen->size.widthPx, screen->size.heightPx, screen->available, screen->frame);
    check(*row);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, BoxPlaces,
                         ::testing::Combine(::testing::ValuesIn(rowsOf(kRows)), ::testing::ValuesIn(rowsOf(kScreens))),
                         [](const auto& info) {
                             return std::get<0>(info.param)->name + "At" + std::get<1>(info.param)->name;
                         });

}  // namespace
