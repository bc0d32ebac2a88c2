/*
 * Runs the Euchre window: it builds and scales the table's controls, deals, and drives each hand
 * with timers while the euchrerules functions decide on `table`. Form_Load reads the play-to
 * target, seats the players, picks the scale and deals; the first activation calls sstart, which
 * begins making trump. Timer1 runs round one, Timer3 pauses, and Timer2 runs round two, with the
 * Pick Suit frame for the user. Once trump is made, Timer4 plays the computer seats and Image1
 * clicks play the user's. check, Timer6 and Timer5 judge, pause and sweep each trick, and resetit
 * continues the hand or opens the score window.
 */
#include "games/euchre/euchre.h"

#include "games/euchre/euchre_bidding.h"
#include "games/euchre/euchre_computer.h"
#include "games/euchre/euchre_deal.h"
#include "games/euchre/euchre_layout.h"
#include "games/euchre/euchre_play.h"
#include "games/euchre/euchre_scoring.h"
#include "games/euchre/euchre_turns.h"
#include "games/euchre/euchrescore.h"

#include "art/euchre_pictures.h"
#include "common/backs.h"
#include "common/locks.h"
#include "common/names.h"
#include "common/playername.h"
#include "common/scaling.h"
#include "common/settings.h"
#include "core/cards.h"
#include "core/chance.h"
#include "core/deck.h"
#include "core/euchrecards.h"
#include "core/rndnum.h"
#include "platform/files/files.h"
#include "platform/forms/boxes.h"

using namespace platform;
using namespace euchrerules;

namespace {

constexpr std::string_view kFlick = "flick.wav";
constexpr std::string_view kPageTurn = "pageturn.wav";
// Read into playtarget at load and rewritten by the Play to menu.
constexpr std::string_view kPlayToFile = "\\Data\\euchreto.dat";
constexpr std::string_view kPassed = "Passed";
constexpr int kInformation = vbInformation;
// Yes and No buttons; the callers count only vbYes as a yes.
constexpr int kQuestion = vbYesNo + vbInformation;
// The window ends this far below its last label.
constexpr double kBelowLastLabel = 1300;

// Shared by the window, Label9 and Frame1, so those controls blend into the table.
const Color kTable = RGB(0, 128, 0);

// Every name label has the same size; the "Your Name" caption stays only until seatplayers writes
// the seats' names.
void nameLabel(Label& label, double left, double top) {
    label.Move(left, top, 1695, 255);
    label.Caption = "Your Name";
    label.Alignment = vbCenter;
    label.ForeColor = RGB(255, 255, 128);
    label.BackColor = vbMenuText;
}

// Transparent, so the table colour shows behind the trick counts and remarks.
void tableLabel(Label& label, double left, double top, double width, const char* caption) {
    label.Move(left, top, width, 255);
    label.Caption = caption;
    label.Font.Name = "Verdana";
    label.Font.Size = 9.75;
    label.ForeColor = vbYellow;
    label.BackStyle = vbTransparent;
}

}  // namespace

// design comes first so every control exists before its handler is attached.
euchre::euchre() : GameWindow("euchre", "euchre") {
    design();
    // Each callback looks the table up again when called, so a score window left open after the
    // table has unloaded gets empty captions and deals nothing.
    euchrescore::connect({
        [] { return static_cast<Form*>(loaded<euchre>()); },
        [] {
            const euchre* table = loaded<euchre>();
            return table ? table->scorecaptions() : std::array<std::string, 4>{};
        },
        [] {
            if (euchre* table = loaded<euchre>()) table->nexthand();
        },
        [] {
            if (euchre* table = loaded<euchre>()) table->nnew();
        },
    });
    on(Image1.Click, &euchre::Image1_Click);
    on(Image6.Click, &euchre::Image6_Click);
    on(Image7.Click, &euchre::Image7_Click);
    on(Image8.Click, &euchre::Image8_Click);
    on(Image9.Click, &euchre::Image9_Click);
    on(Label10.Click, &euchre::Label10_Click);
    on(Timer1.Tick, &euchre::Timer1_Timer);
    on(Timer3.Tick, &euchre::Timer3_Timer);
    on(Timer2.Tick, &euchre::Timer2_Timer);
    on(Timer4.Tick, &euchre::Timer4_Timer);
    on(Timer6.Tick, &euchre::Timer6_Timer);
    on(Timer5.Tick, &euchre::Timer5_Timer);
    on(newgame.Click, &euchre::newgame_Click);
    on(startgame.Click, &euchre::startgame_Click);
    on(playtoeight.Click, &euchre::playtoeight_Click);
    on(playtoten.Click, &euchre::playtoten_Click);
    on(playtotwelve.Click, &euchre::playtotwelve_Click);
    on(score.Click, &euchre::score_Click);
}

void euchre::design() {
    Caption = "Euchre";
    Width = 10530;
    BackColor = kTable;
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;

    // Slot 0 is included: every card, used or not, starts at card size, hidden below the user's
    // row.
    for (int slot = 0; slot <= kSlots; ++slot) {
        Image& card = Image1[slot];
        card.Move(600, 9000, 975, 1335);
        card.Visible = false;
    }
    // The user's row steps 1200 twips to the right, so slot 3 lies at 2520 + 2400 = 4920. The
    // partner's five backs run the other way, from 7320 leftwards.
    for (int k = 1; k <= 5; ++k) {
        Image1[k].Move(2520 + 1200 * (k - 1), 6480);
        Image1[k].Visible = true;
        compcard[k].Move(7320 - 1200 * (k - 1), 360, 975, 1335);
    }
    // Backs 6-10 lie sideways (1575 wide, 855 tall) down the left side, and backs 11-15 run up the
    // right side at 8760.
    for (int k = 6; k <= 10; ++k) compcard[k].Move(600, 1320 + 1200 * (k - 6), 1575, 855);
    for (int k = 11; k <= 15; ++k) compcard[k].Move(8760, 6120 - 1200 * (k - 11), 1575, 855);
    Image3.Move(4920, 3000, 975, 1335);
    Image4.Move(5160, 3960, 495, 375);
    Image5.Move(5520, 5880, 450, 420);
    Image5.Stretch = true;
    Image2.Move(4920, 6000, 375, 375);
    Image2.Stretch = true;
    Image2.Picture = platform::Picture(art::dealerMarker());

    nameLabel(Label12, 6600, 1920);
    nameLabel(Label13, 8760, 960);
    nameLabel(Label11, 4560, 8160);
    nameLabel(Label14, 480, 8160);
    tableLabel(Label3, 2520, 1920, 1575, "Tricks: 0");
    tableLabel(Label4, 8760, 7320, 1575, "Tricks: 0");
    tableLabel(Label1, 2520, 8160, 1815, "Tricks: 0");
    tableLabel(Label2, 600, 7320, 1575, "Tricks: 0");
    // Only seat 1's count shows before the first deal, which shows all four.
    for (Label* hidden : {&Label1, &Label2, &Label4}) hidden->Visible = false;
    tableLabel(Label6, 2520, 2400, 1575, "");
    tableLabel(Label7, 8760, 7800, 1575, "");
    tableLabel(Label8, 6720, 8160, 1575, "");
    tableLabel(Label5, 600, 7800, 1575, "");
    // With Label14 at 8160 the window is 9460 twips tall; setscale keeps this same distance below
    // the last label on small screens.
    Height = Label14.Top + kBelowLastLabel;
    Label9.Move(7920, 8400, 855, 615);
    Label9.Font.Name = "Verdana";
    Label9.Font.Size = 8.25;
    Label9.BackColor = kTable;

    Frame1.Move(4680, 3720, 1575, 1095);
    Frame1.Caption = "Pick Suit";
    Frame1.Font.Name = "Verdana";
    Frame1.Font.Size = 8.25;
    Frame1.ForeColor = vbBlack;
    Frame1.BackColor = kTable;
    Frame1.Visible = false;
    // Below the frame's caption, which a label at 120 twips would half cover.
    Label10.Move(0, 240, 1575, 255);
    Label10.Caption = "Pass";
    Label10.Alignment = vbCenter;
    Label10.Font.Name = "Verdana";
    Label10.Font.Size = 12;
    Label10.Font.Bold = true;
    Label10.ForeColor = vbYellow;
    Label10.BackStyle = vbTransparent;  // the frame's table colour shows, its border lines too
    // The buttons are laid left to right, 360 twips apart, at lefts 120, 480, 840 and 1200.
    const std::pair<Image*, art::Suit> buttons[] = {{&Image9, art::Suit::Hearts}, {&Image6, art::Suit::Spades},
                                                   {&Image8, art::Suit::Clubs}, {&Image7, art::Suit::Diamonds}};
    double left = 120;
    for (auto [button, suit] : buttons) {
        button->Picture = platform::Picture(art::suitButton(suit));
        button->Move(left, 600);
        left += 360;
    }

    // nnew enables Start Game just before clicking it, and sstart disables it again.
    startgame.Enabled = false;
}

void euchre::Form_Load() {
    // Seeded before seatplayers and the deal, which both draw from rndnum.
    core::Randomize();
    common::lockowner(*this);
    Image5.Visible = false;
    for (Image* button : {&Image6, &Image7, &Image8}) button->Top = Image9.Top.get();
    marks.firstactivation = true;
    common::readsetting(playtarget, kPlayToFile);
    tickplayto();
    seatplayers(common::oppnames[1]);
    // The scale must be known before the deal, which lays the user's row at it; scalewindow runs
    // after the deal and resizes what the deal laid.
    const core::ScaleChoice choice = setscale();
    startup();
    scalewindow(choice);
    Image5.Visible = false;
}

// Every game's players: names for the computer seats, the user's name, a drawn dealer and no
// points yet.
void euchre::seatplayers(std::string_view partnerSecond) {
    // Seats are indexed 1 to 4, so names[0] stays unused; the user's name goes in names[kUser].
    const common::SeatNames seats = common::pickseats(partnerSecond);
    names[kPartner] = seats.top;
    names[2] = seats.right;
    names[4] = seats.left;
    Label12.Caption = names[kPartner];
    Label13.Caption = names[2];
    Label14.Caption = names[4];
    // The other three suit buttons take Image9's size.
    for (Image* button : {&Image6, &Image7, &Image8}) button->Move(button->Left, button->Top, Image9.Width, Image9.Height);
    names[kUser] = common::playername();
    Label11.Caption = names[kUser];
    table.dealer = core::rndnum(4);
    // Index 0 is unused: team 1 is the user and partner, team 2 the other seats, as scorecaptions
    // reads them.
    table.teampoints = {0, 0, 0};
}

// The window ends 1300 twips below its last label at every factor: each small screen adds back what
// its factor takes off them, and 640 x 480 widens the window by 900 twips besides.
core::ScaleChoice euchre::setscale() {
    constexpr float at640 = 0.68f, at800 = 0.89f;
    const core::ScaleChoice choice =
        common::setscale(*this, {at640, at800, {900, core::shrinkage(kBelowLastLabel, at640)},
                                 {0, core::shrinkage(kBelowLastLabel, at800)}});
    scale = choice.scale;
    // At full size the labels keep their fonts.
    if (!core::smallscreen(choice)) return choice;
    for (Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
                         &Label11, &Label12, &Label13, &Label14})
        label->Font.Size = 7;
    return choice;
}

// The first deal has laid its cards at their natural size; from here every picture stretches
// into its scaled size.
void euchre::scalewindow(const core::ScaleChoice& choice) {
    common::scaleit(*this, scale);
    // The room chosen in setscale is added after the window itself has been scaled.
    Width = Width + choice.added.width;
    Height = Height + choice.added.height;
    const double s = scale;
    // Only the size of each card changes here; the cards' places come from the layout functions,
    // which are given `scale`.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Image& card = Image1[slot];
        card.Stretch = true;
        card.Height = card.Height * s;
        card.Width = card.Width * s;
    }
    for (int k = 1; k <= 15; ++k) {
        compcard[k].Stretch = true;
        common::scaleit(compcard[k], scale);
    }
    // Unlike the cards, these eight pictures have their places multiplied too.
    for (Image* picture : {&Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9}) {
        picture->Stretch = true;
        picture->Width = picture->Width * s;
        picture->Height = picture->Height * s;
        picture->Top = picture->Top * s;
        picture->Left = picture->Left * s;
    }
    common::scaleit(Frame1, scale);
    for (Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
                         &Label11, &Label12, &Label13, &Label14})
        common::scaleit(*label, scale);
}

void euchre::Form_Activate() {
    // The lock is taken at every activation, but only the first one starts the bidding.
    common::lockowner(*this);
    if (!marks.firstactivation) return;
    // Marked first: the bidding may ask the user, and nothing must start it twice.
    marks.firstactivation = false;
    startgame_Click();
}

void euchre::Form_Unload(int&) {
    // The table is closing: its score window must not deal or start anything on the way out.
    if (euchrescore* open = loaded<euchrescore>()) open->onclose = euchrescore::OnClose::Nothing;
    common::releaseowner(*this);
    platform::unload<euchrescore>();
}

void euchre::startup() { deal(nullptr); }

void euchre::dealKnown(const std::array<std::int16_t, 24>& order) { deal(&order); }

void euchre::deal(const std::array<std::int16_t, 24>* known) {
    // The hand is dealt by the dealer already in `table`: drawn by seatplayers or moved on by
    // nexthand.
    beginDeal(table, table.dealer);
    for (int k = 1; k <= 15; ++k) compcard[k].Visible = true;
    // Every slot is made clickable again, but only the user's five are moved back into their row.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Image1[slot].Enabled = true;
        if (slot > 5) continue;
        const Place place = userRowPlace(slot, scale);
        Image1[slot].Move(place.left, place.top);
    }
    Image2.Visible = false;
    Image5.Visible = false;
    for (Label* count : {&Label1, &Label2, &Label3, &Label4}) count->Visible = true;
    // The first deal is made before the window scales everything, the marker and arrow included.
    const float at = table.startflag == 5 ? scale : 1.0f;
    const Place marker = dealerPlace(table.dealer, at);
    Image2.Move(marker.left, marker.top);
    pointarrow(table.turn, at);
    // From here on, later deals place the marker and arrow at the window's scale.
    table.startflag = 5;
    for (int k = 1; k <= 5; ++k) common::facesizedback(compcard[k]);
    // The side backs swap the top backs' width and height so that they lie across.
    for (int k = 6; k <= 15; ++k) {
        Image& back = compcard[k];
        back.Height = compcard[1].Width.get();
        back.Width = compcard[1].Height.get();
        back.Stretch = true;
        back.Picture = LoadPicture(core::sidebackfile);
    }
    // Each card dealt sets dealslot first, since zzz reads its slot from there.
    const auto dealt = [this](int slot) {
        table.dealslot = slot;
        zzz();
    };
    if (known) {
        table.cardused = {};
        for (int slot = 1; slot <= kSlots; ++slot) {
            // order[0] goes to slot 1, so order[23] goes to slot 24, the last of the kitty.
            table.deckorder[slot] = (*known)[static_cast<std::size_t>(slot - 1)];
            // Each card given is marked -1 in cardused, after cardused has been emptied.
            table.cardused[table.deckorder[slot]] = -1;
            dealt(slot);
        }
    } else {
        core::shuffledeck(table.deckorder, table.cardused, kSlots, dealt);
    }
    // The turned card's face was loaded by zzz during the deal, and Image3 shows a copy of it.
    Image3.Picture = Image1[kTurnedSlot].Picture.get();
    finishDeal(table);
}

void euchre::zzz() {
    // The rules update the slot first; the picture follows only for slots 1 to 24 whose face file
    // name is not empty, otherwise the old picture stays.
    euchrerules::zzz(table);
    const int slot = table.dealslot;
    if (slot < 1 || slot > kSlots) return;
    const std::string face = core::euchrefacefile(table.deckorder[slot]);
    if (!face.empty()) Image1[slot].Picture = LoadPicture(face);
}

void euchre::zzz2(int slot) {
    // Unlike zzz, only the picture changes, with no update of the rules.
    if (slot < 1 || slot > kSlots) return;
    const std::string face = core::euchrefacefile(table.deckorder[slot]);
    if (!face.empty()) Image1[slot].Picture = LoadPicture(face);
}

void euchre::enablecards(bool on) {
    for (int slot = 1; slot <= kSlots; ++slot) Image1[slot].Enabled = on;
}

// The arrow follows the turn, hidden: its place and picture are kept up all the same.
void euchre::pointarrow(int seat, float at) {
    const Place place = arrowPlace(seat, at);
    Image5.Move(place.left, place.top);
    Image5.Picture = LoadPicture(arrowfile(seat));
    Image5.Visible = false;
}

Label& euchre::remark(int seat) {
    // seat must be 1 to 4; seat 3, the user, maps to Label8, which the bidding also sets directly
    // when the user passes.
    Label* labels[] = {&Label6, &Label7, &Label8, &Label5};
    return *labels[seat - 1];
}

Label& euchre::tricks(int seat) {
    // The same seat order for the trick counts: the user's count is Label1.
    Label* labels[] = {&Label3, &Label4, &Label1, &Label2};
    return *labels[seat - 1];
}

void euchre::clearremarks() {
    for (Label* label : {&Label5, &Label6, &Label7, &Label8}) label->Caption = "";
}

// Making trump.

void euchre::sstart() {
    newgame.Enabled = true;
    // A target may be chosen until the game's first points are scored.
    playto.Enabled = table.teampoints[1] == 0 && table.teampoints[2] == 0;
    for (int seat = 1; seat <= 4; ++seat) tricks(seat).Caption = "Tricks: 0";
    Image3.Visible = true;
    Image4.Visible = false;
    Image2.Visible = false;
    Image5.Visible = false;
    // When the user bids first, the question comes at once; accepting makes trump and starts play
    // before rainman runs, while passing hands round one to Timer1.
    if (table.turn == kUser) {
        if (acceptsturned()) {
            useraccepts();
            Timer1.Enabled = false;
            Timer2.Enabled = false;
            Timer3.Enabled = false;
        } else {
            Label8.Caption = std::string(kPassed);
            Timer1.Enabled = true;
        }
        rainman();
    } else {
        rainman();
        Timer1.Enabled = true;
    }
    startgame.Enabled = false;
    Image5.Visible = false;
}

void euchre::rainman() { euchrerules::rainman(table); }

std::vector<const Control*> euchre::watched() const {
    std::vector<const Control*> controls =
        controlsOf({&Image3, &Image4, &Frame1, &Label12, &Label6, &Label7, &Label8, &Label5}, Image1);
    for (int slot = 1; slot <= 5; ++slot) controls.push_back(&compcard[slot]);  // the partner's
    return controls;
}

std::vector<const Control*> euchre::watchedPlaces() const { return {&Image4}; }

bool euchre::acceptsturned() {
    // Closing the box any other way than Yes counts as a pass.
    return MsgBox("Do you accept this card for Trump Suit?", kQuestion, "Make Trump Suit?") == vbYes;
}

void euchre::useraccepts() {
    const MaybeSuit turned = table.cardsuit[kTurnedSlot];
    // With no suit in the turned slot nothing happens: no trump is made and play does not start.
    if (!turned) return;
    makeTrump(table, *turned, kUser);
    const std::string word(core::suitword(*turned));
    MsgBox("Trump Suit is now " + word, kInformation, word);
    Image4.Picture = LoadPicture(trumpfile(*turned));
    gamestart();
}

// A computer seat makes trump; its message holds every timer of the program while it is open.
void euchre::maketrump(Suit suit, int seat, std::string_view title) {
    Image4.Picture = LoadPicture(trumpfile(suit));
    MsgBox("Trump Suit is now " + capitalised(suit), kInformation, title);
    makeTrump(table, suit, seat);
    gamestart();
}

void euchre::Timer1_Timer() {
    // Each tick gives one seat its round-one turn; a tick with no seat does nothing and the timer
    // keeps running.
    const BidTurn bid = roundOneTurn(table);
    if (!bid.seat) return;
    if (bid.trump) {
        Timer1.Enabled = false;
        maketrump(*bid.trump, bid.seat, capitalised(*bid.trump));
        return;
    }
    remark(bid.seat).Caption = std::string(kPassed);
    // After a pass the timer keeps ticking unless round one is over or the user is next.
    if (bid.then == BidTurn::Then::SecondRound) {
        Timer1.Enabled = false;
        nextstep();
    } else if (bid.then == BidTurn::Then::User) {
        Timer1.Enabled = false;
        askuser();
    }
}

// Seat 2 has passed in round one: the user, next, answers at once.
void euchre::askuser() {
    if (acceptsturned()) {
        useraccepts();
        return;
    }
    Label8.Caption = std::string(kPassed);
    // A user who deals is the last seat in round one, so this pass ends the round; otherwise
    // Timer1 goes on to the remaining seats.
    if (table.dealer == kUser)
        nextstep();
    else
        Timer1.Enabled = true;
    // Timer1 only ticks after this returns, so the turn is already the user's by then.
    table.turn = kUser;
}

// Timer3's one-second tick is the pause before round two.
void euchre::nextstep() { Timer3.Enabled = true; }

void euchre::Timer3_Timer() {
    clearremarks();
    // Fires once: it clears the round-one remarks and hands over to Timer2.
    Timer3.Enabled = false;
    Timer1.Enabled = false;
    Timer2.Enabled = true;
    Image5.Visible = false;
}

void euchre::Timer2_Timer() {
    Image3.Visible = false;
    Image5.Visible = false;
    // Each tick is one seat's round-two turn; when the user is next the frame waits for a click
    // and the timer stops.
    const BidTurn bid = roundTwoTurn(table);
    if (bid.then == BidTurn::Then::User) {
        Timer2.Enabled = false;
        Frame1.Visible = true;
        return;
    }
    if (!bid.trump) {
        remark(bid.seat).Caption = std::string(kPassed);
        return;
    }
    Timer2.Enabled = false;
    maketrump(*bid.trump, bid.seat, "Trump Suit");
}

void euchre::picksuit(Suit suit, bool hideFirst) {
    // Only diamonds hides the frame before the message; the other suits leave it up until the
    // message is closed.
    if (hideFirst) Frame1.Visible = false;
    Image4.Picture = LoadPicture(trumpfile(suit));
    MsgBox("Trump Suit is now " + capitalised(suit), kInformation, capitalised(suit));
    Frame1.Visible = false;
    makeTrump(table, suit, kUser);
    gamestart();
}

void euchre::Image6_Click() { picksuit(Suit::Spades, false); }
void euchre::Image7_Click() { picksuit(Suit::Diamonds, true); }
void euchre::Image8_Click() { picksuit(Suit::Clubs, false); }
void euchre::Image9_Click() { picksuit(Suit::Hearts, false); }

void euchre::Label10_Click() {
    // A pass in round two resumes Timer2 with the seats after the user.
    Frame1.Visible = false;
    Timer2.Enabled = true;
    Label8.Caption = std::string(kPassed);
}

// Play.

void euchre::gamestart() {
    Image4.Visible = true;
    // Every bidding timer stops here, whichever seat made trump.
    Timer2.Enabled = false;
    Timer1.Enabled = false;
    Timer3.Enabled = false;
    table.alone = 0;
    Image3.Visible = false;
    makeBowers(table);
    clearremarks();
    const bool alone = MsgBox("Do you wish to play alone?", kQuestion, "Do you wish to play alone?") == vbYes;
    beginPlay(table, alone);
    // A computer leader starts Timer4; a user leader plays by clicking.
    if (table.leader != kUser) Timer4.Enabled = true;
    Image5.Visible = false;
}

void euchre::Image1_Click(int Index) {
    // Kept before playUser, which may change the leader.
    const int leader = table.leader;
    const UserPlay play = playUser(table, Index);
    // A click that the rules refuse changes nothing.
    if (!play.played) return;
    Image& card = Image1[Index];
    const Place place = trickPlace(kUser, scale);
    card.Move(place.left, place.top);
    card.ZOrder(0);
    playsound(kFlick);
    card.Enabled = false;
    // The cards after the played one move left one step to close the gap in the row.
    for (int moved : play.shifted) Image1[moved].Left = Image1[moved].Left - scaled(kUserRowStep, scale);
    if (leader == kUser) {
        Timer4.Enabled = true;
        return;
    }
    enablecards(false);
    // With seat 4 leading, the user plays fourth, so the trick is complete and is judged at once.
    if (leader == 4)
        check();
    else
        Timer4.Enabled = true;
}

void euchre::Timer4_Timer() {
    newgame.Enabled = false;
    Image5.Visible = false;
    playsound(kFlick);
    enablecards(false);
    // rndnum is given to the rules as the source of the computer seats' random choices.
    const PlayTurn play = computerTurn(table, [](int n) { return core::rndnum(n); });
    if (play.seat) showplayed(play);
    pointarrow(table.turn, scale);
    // Seat 2 plays just before the user, and showplayed stops Timer4 after its card, so the timer
    // waits for the user's click.
    if (play.userNext) {
        newgame.Enabled = true;
        enablecards(true);
    }
    if (play.trickDone) {
        Timer4.Enabled = false;
        enablecards(false);
        check();
    }
}

void euchre::showplayed(const PlayTurn& play) {
    // The card is still shown after the message.
    if (play.error) MsgBox("ERROR");
    if (play.slot) {
        Image& card = Image1[play.slot];
        const Place place = trickPlace(play.seat, scale);
        card.Move(place.left, place.top);
        card.Visible = true;
        card.ZOrder(0);
        zzz2(play.slot);
    }
    // The seat's back disappears; numbers outside 1 to 15 hide no back.
    if (play.back >= 1 && play.back <= 15) compcard[play.back].Visible = false;
    if (play.seat == 2) Timer4.Enabled = false;
}

// The end of a trick.

void euchre::check() {
    Image5.Visible = false;
    judgeTrick(table);
    // Cleared so that the sweep's first tick only gathers the cards and does not move them yet.
    marks.sweepmoving = false;
    Timer4.Enabled = false;
    Timer6.Enabled = true;
}

void euchre::Timer6_Timer() {
    // Fires once after Timer6's two-second pause, then hands over to the sweep.
    playsound(kPageTurn);
    Timer4.Enabled = false;
    Timer5.Enabled = true;
    Timer6.Enabled = false;
    Image5.Visible = false;
}

void euchre::Timer5_Timer() {
    Timer4.Enabled = false;
    Image5.Visible = false;
    const int winner = table.trickwinner;
    // Without a valid winner or a card to sweep, the sweep stops without counting the trick.
    if (winner < 1 || winner > 4 || !table.trickslot[winner]) {
        Timer5.Enabled = false;
        return;
    }
    Image& lead = Image1[table.trickslot[winner]];
    if (marks.sweepmoving) {
        const Place step = sweepStep(winner, scale);
        lead.Move(lead.Left + step.left, lead.Top + step.top);
    }
    // Every other card of the trick is stacked on the winner's card at each tick, so the cards
    // move as one.
    for (int seat = 1; seat <= 4; ++seat)
        if (table.trickslot[seat] && seat != winner) Image1[table.trickslot[seat]].Move(lead.Left, lead.Top);
    marks.sweepmoving = true;
    // Once the cards are off the table the winner takes the turn and the trick is counted.
    if (sweptOff(winner, {lead.Left, lead.Top}, scale)) {
        Timer5.Enabled = false;
        table.turn = winner;
        resetit();
    }
}

void euchre::resetit() {
    Timer5.Enabled = false;
    // The target is the text from the Play to menu, turned into a number by playTarget.
    const TrickEnd end = countSweptTrick(table, playTarget(playtarget));
    tricks(end.winner).Caption = "Tricks: " + std::to_string(table.trickswon[end.winner]);
    enablecards(true);
    // While the hand goes on, a computer leader restarts Timer4; otherwise the user's next click
    // plays.
    if (!end.handOver) {
        pointarrow(table.leader, scale);
        if (table.leader != kUser)
            Timer4.Enabled = true;
        else
            newgame.Enabled = true;  // the trick handed the turn to the user, as a computer card does
        return;
    }
    euchrescore& scores = window<euchrescore>();
    scores.onclose = euchrescore::OnClose::NextHand;
    // Opened from the menu during the hand, it shows the points the hand has just brought.
    scores.showpoints();
    // Team 1, the user's, winning means "You Win"; no winner means that closing the score window
    // deals the next hand.
    switch (end.gameWinner) {
    case 1:
        MsgBox("You Win", kInformation, "You Win");
        newgame.Enabled = true;
        scores.onclose = euchrescore::OnClose::NewGame;
        break;
    case 2:
        MsgBox("You Lost", kInformation, "You Lost");
        scores.onclose = euchrescore::OnClose::NewGame;
        newgame.Enabled = true;
        break;
    default:
        break;
    }
    scores.Show();
}

// Menus.

void euchre::nnew() {
    // All six timers stop first, so nothing left from the last hand can fire into the new deal.
    for (Timer* timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6}) timer->Enabled = false;
    Image5.Visible = false;
    // A new game never starts with the last hand's suit choice still up.
    Frame1.Visible = false;
    newgame.Enabled = false;
    // Slots 6 to 24 are put far above the window.
    for (int slot = 6; slot <= kSlots; ++slot) Image1[slot].Top = -10000;
    clearremarks();
    // A new game seats the partner with kEuchrePartnerName, while the load uses oppnames[1].
    seatplayers(common::kEuchrePartnerName);
    startup();
    // Enabled only for the click that follows, which runs sstart and disables it again.
    startgame.Enabled = true;
    startgame_Click();
    Image5.Visible = false;
}

void euchre::newgame_Click() { nnew(); }

// The deal moves one seat on, then the next hand is dealt and its trump made.
void euchre::nexthand() {
    // A dealer outside 1 to 4 deals again.
    if (table.dealer >= 1 && table.dealer <= 4) table.dealer = nextSeat(table.dealer);
    startup();
    sstart();
}

std::array<std::string, 4> euchre::scorecaptions() const {
    return {names[kUser] + "/" + names[kPartner], names[2] + "/" + names[4],
            std::to_string(table.teampoints[1]), std::to_string(table.teampoints[2])};
}

void euchre::startgame_Click() { sstart(); }

void euchre::tickplayto() {
    const std::string& target = playtarget;
    // The match is exact: any other text in the file leaves all three items unticked.
    playtoeight.Checked = target == "8";
    playtoten.Checked = target == "10";
    playtotwelve.Checked = target == "12";
}

// The file is not read back: the value written is the target from now on.
void euchre::setplayto(std::string_view value) {
    // The last argument to writesetting is false.
    common::writesetting(playtarget, value, kPlayToFile, false);
    tickplayto();
}

void euchre::playtoeight_Click() { setplayto("8"); }
void euchre::playtoten_Click() { setplayto("10"); }
void euchre::playtotwelve_Click() { setplayto("12"); }

void euchre::score_Click() { window<euchrescore>().Show(); }
