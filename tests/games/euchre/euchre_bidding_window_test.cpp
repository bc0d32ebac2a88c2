#include "euchre_fixture.h"

#include "games/euchre/euchre_bidding.h"
#include "platform/forms/boxes.h"
#include "platform/forms/screen_fit.h"
#include "platform/services/services.h"

#include <QPoint>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

using namespace euchrerules;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

namespace {

class EuchreBidding : public EuchreTest {
protected:
    // Runs making trump a second at a time, the user passing in both rounds, and tells who spoke
    // at which tick: "1:2" is seat 2 passing at the first tick, "9:=1" seat 1 making trump.
    std::string biddingLog(euchre& e) {
        std::string log;
        std::array<std::string, 5> last{};
        const platform::Label* remarks[] = {nullptr, &e.Label6, &e.Label7, &e.Label8, &e.Label5};
        auto look = [&](int tick) {
            for (int seat = 1; seat <= 4; ++seat) {
                const std::string& now = remarks[seat]->Caption.get();
                if (now == "Passed" && last[static_cast<std::size_t>(seat)] != now)
                    log += std::to_string(tick) + ":" + std::to_string(seat) + " ";
                last[static_cast<std::size_t>(seat)] = now;
            }
        };
        look(0);
        for (int tick = 1; tick <= 20 && !e.handinplay(); ++tick) {
            advance(1000);
            look(tick);
            if (e.Frame1.Visible) {
                click(e.Label10);
                look(tick);
            }
            if (e.handinplay()) log += std::to_string(tick) + ":=" + std::to_string(e.table.maker);
        }
        return log;
    }
};

TEST_F(EuchreBidding, BothRoundsAskTheSeatsInOrderFromTheDealer) {
    // The user passes round two only in Pick Suit: as dealer, the user never sees it.
    const struct { int dealer; const char* log; } cases[] = {
        {1, "1:2 1:3 3:4 4:1 6:2 7:3 8:4 9:=1"},
        {2, "0:3 2:4 3:1 4:2 6:3 7:4 8:1 9:=2"},
        {3, "1:4 2:1 3:2 3:3 5:4 6:1 7:=2"},
        {4, "1:1 2:2 2:3 4:4 6:1 7:2 8:3 9:=4"},
    };
    for (const auto& c : cases) {
        gp::ScriptedBoxes script;  // a script of its own for each case
        SCOPED_TRACE(c.dealer);
        script.expect("Make Trump Suit?", vbNo);
        script.expect("Trump Suit is now Hearts", vbOK);
        script.expect("Do you wish to play alone?", vbNo);
        euchre& e = openDealt(c.dealer, kQuietDeal);
        EXPECT_EQ(biddingLog(e), c.log);
        script.verifyAllUsed();
        const auto& shown = script.shown();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].style, 68);
        EXPECT_EQ(shown[1].title, "Trump Suit");
        EXPECT_EQ(shown[1].style, 64);
        EXPECT_EQ(shown[2].title, "Do you wish to play alone?");
        EXPECT_EQ(shown[2].style, 68);
        EXPECT_EQ(e.table.trump, Suit::Hearts);
        EXPECT_TRUE(showsFile(e.Image4, "\\Images\\hearts.bmp"));
        EXPECT_TRUE(e.Image4.Visible);
        EXPECT_FALSE(e.Image3.Visible);
        EXPECT_FALSE(e.Frame1.Visible);
        for (const platform::Label* remark : {&e.Label5, &e.Label6, &e.Label7, &e.Label8})
            EXPECT_EQ(remark->Caption.get(), "");
        // The jack of diamonds is the user's left bower now, counted among the hearts.
        EXPECT_EQ(e.table.cardsuit[euchretest::slotOf(e.table, "JD")], Suit::Hearts);
        EXPECT_EQ(suitcountOf(e.table, kUser, Suit::Hearts), 1);
        EXPECT_EQ(suitcountOf(e.table, kUser, Suit::Diamonds), 4);
        EXPECT_FALSE(e.Timer1.Enabled || e.Timer2.Enabled || e.Timer3.Enabled);
        e.Unload();
        settle();
    }
}

TEST_F(EuchreBidding, EachWayOfMakingTrumpNamesTheSuitInItsOwnWay) {
    const struct { const char* name; int dealer; euchretest::Deal deal; int answer; const char* prompt; const char* title; int maker; } cases[] = {
        {"the user accepts the turned card", 2, kQuietDeal, vbYes, "Trump Suit is now diamonds", "diamonds", 3},
        {"a computer seat accepts it", 1, {"AH KH AC KC AS", "QD TD JD QC KS", "AD KD QH JH JC", "TH 9H TC 9C QS", "9D"},
         0, "Trump Suit is now Diamonds", "Diamonds", 2},
    };
    for (const auto& c : cases) {
        gp::ScriptedBoxes script;  // a script of its own for each case
        SCOPED_TRACE(c.name);
        if (c.answer) script.expect("Make Trump Suit?", c.answer);
        script.expect(c.prompt, vbOK);
        script.expect("Do you wish to play alone?", vbNo);
        euchre& e = openDealt(c.dealer, c.deal);
        for (int tick = 0; tick < 5 && !e.handinplay(); ++tick) advance(1000);
        ASSERT_TRUE(e.handinplay());
        EXPECT_EQ(script.shown()[c.answer ? 1 : 0].title, c.title);
        EXPECT_EQ(e.table.maker, c.maker);
        EXPECT_EQ(e.table.trump, Suit::Diamonds);
        EXPECT_TRUE(showsFile(e.Image4, "\\Images\\diamonds.bmp"));
        script.verifyAllUsed();
        e.Unload();
        settle();
    }
}

TEST_F(EuchreBidding, TheUserNamesAnySuitInPickSuit) {
    const struct { const char* suit; const char* title; } cases[] = {
        {"spades", "Spades"}, {"diamonds", "Diamonds"}, {"clubs", "Clubs"}, {"hearts", "Hearts"}};
    for (const auto& c : cases) {
        gp::ScriptedBoxes script;  // a script of its own for each case
        SCOPED_TRACE(c.suit);
        script.expect("Make Trump Suit?", vbNo);
        script.expect(std::string("Trump Suit is now ") + c.title, vbOK);
        script.expect("Do you wish to play alone?", vbNo);
        euchre& e = openDealt(2, kQuietDeal);
        for (int tick = 0; tick < 8 && !e.Frame1.Visible; ++tick) advance(1000);
        ASSERT_TRUE(e.Frame1.Visible);
        EXPECT_FALSE(e.Timer2.Enabled);
        platform::Image* buttons[] = {&e.Image6, &e.Image7, &e.Image8, &e.Image9};
        const std::string suits[] = {"spades", "diamonds", "clubs", "hearts"};
        for (int k = 0; k < 4; ++k)
            if (suits[k] == c.suit) click(*buttons[k]);
        EXPECT_EQ(script.shown()[1].title, c.title);
        EXPECT_FALSE(e.Frame1.Visible);
        EXPECT_EQ(e.table.trump, core::suitnamed(c.suit));
        EXPECT_EQ(e.table.maker, kUser);
        EXPECT_TRUE(showsFile(e.Image4, trumpfile(core::suitnamed(c.suit))));
        EXPECT_EQ(e.table.leader, kUser) << "the seat after the dealer leads";
        EXPECT_FALSE(e.Timer4.Enabled) << "the hand waits for the user's card";
        script.verifyAllUsed();
        e.Unload();
        settle();
    }
}

TEST_F(EuchreBidding, NoCardPlaysWhileTrumpIsBeingMade) {
    boxes.expect("Make Trump Suit?", vbNo);
    euchre& e = openDealt(2, kQuietDeal);
    ASSERT_EQ(e.table.turn, kUser) << "the user has just passed and is still the seat in turn";
    sounds.clear();
    click(e.Image1[1]);
    for (int tick = 0; tick < 8 && !e.Frame1.Visible; ++tick) advance(1000);
    ASSERT_TRUE(e.Frame1.Visible);
    click(e.Image1[2]);
    click(e.Label10);
    EXPECT_EQ(e.table.turn, kUser);
    click(e.Image1[3]);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(e.table.tag[slot], slot);
        EXPECT_NEAR(e.Image1[slot].Top, 6480, 0.01);
    }
    EXPECT_EQ(e.table.playercount, 5);
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_EQ(e.Label8.Caption.get(), "Passed");
}

// What the user decides trump on, where it shows on the screen: the hand, the turned card while it
// lies on the table, the trump picture once it shows, the Pick Suit frame while it shows, and the
// partner's cards, name and remark.
std::vector<platform::ScreenRect> decidedOn(const euchre& e) {
    std::vector<const platform::Control*> parts{&e.Image3, &e.Image4, &e.Frame1, &e.Label12, &e.Label6};
    for (int slot = 1; slot <= 5; ++slot) parts.insert(parts.end(), {&e.Image1[slot], &e.compcard[slot]});
    std::vector<platform::ScreenRect> areas;
    for (const platform::Control* part : parts)
        if (part->Visible) areas.push_back(gp::shownArea(*part));
    return areas;
}

// Which of those the box, at its real size, covers.
std::vector<std::size_t> coveredOf(const platform::BoxRequest& box, const euchre& e) {
    return gp::coveredParts(box, decidedOn(e));
}

// Every box of making trump leaves in sight what the user decides on. At every screen size,
// whichever way trump is made, the box at its real size placed as it places itself covers none of
// it; the accepted card stays on the table until its message is closed. The message naming the
// trump lies beside the place of the trump picture, which shows once it is closed, and the
// play-alone question beside the picture.
TEST_F(EuchreBidding, TheBoxesOfMakingTrumpLeaveTheHandAndTheCardsInSight) {
    const platform::ScreenSize screens[] = {{640, 480}, {800, 600}, {1024, 768}};
    enum class Way { AcceptedAtOnce, AcceptedAfterSeat2, NamedByAComputer, PickedByTheUser, PickedFrameGoneFirst };
    const struct { Way way; const char* name; int dealer; } ways[] = {
        {Way::AcceptedAtOnce, "accepted as the hand starts", 2},
        {Way::AcceptedAfterSeat2, "accepted once seat 2 has passed", 1},
        {Way::NamedByAComputer, "named by a computer seat in round two", 1},
        {Way::PickedByTheUser, "picked by the user in round two", 2},
        {Way::PickedFrameGoneFirst, "picked by the user in round two, the frame gone before the message", 2},
    };
    for (const auto [width, height] : screens) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + w.name);
            setScreen(width, height);
            gp::ScriptedBoxes script;
            std::vector<std::string> seen;
            const auto look = [&] {
                const euchre* e = platform::loaded<euchre>();
                const platform::BoxRequest& box = script.shown().back();
                EXPECT_EQ(coveredOf(box, *e), std::vector<std::size_t>{}) << box.prompt;
                seen.push_back(box.title + (e->Image3.Visible ? " over the card" : "") +
                               (e->Frame1.Visible ? " over the frame" : ""));
            };
            // The trump picture shows once the message naming trump is closed, where that message
            // leaves it room.
            const auto lookBesideTrump = [&](bool pictureShows) {
                look();
                const euchre* e = platform::loaded<euchre>();
                const platform::BoxRequest& box = script.shown().back();
                EXPECT_EQ(gp::coveredParts(box, {gp::shownArea(e->Image4)}), std::vector<std::size_t>{})
                    << box.prompt << " covers the trump picture's place";
                EXPECT_EQ(e->Image4.Visible.get(), pictureShows) << box.prompt;
            };
            const bool accepts = w.way == Way::AcceptedAtOnce || w.way == Way::AcceptedAfterSeat2;
            script.expect("Make Trump Suit?", accepts ? vbYes : vbNo, look);
            script.expect("Trump Suit is now", vbOK, [&] { lookBesideTrump(false); });
            script.expect("Do you wish to play alone?", vbNo, [&] { lookBesideTrump(true); });
            euchre& e = openDealt(w.dealer, kQuietDeal);
            for (int tick = 0; tick < 12 && !e.handinplay(); ++tick) {
                advance(1000);
                if (!e.Frame1.Visible) continue;
                if (w.way == Way::PickedByTheUser)
                    click(e.Image9);
                else if (w.way == Way::PickedFrameGoneFirst)
                    click(e.Image7);
                else
                    click(e.Label10);
            }
            ASSERT_TRUE(e.handinplay());
            script.verifyAllUsed();
            const std::string trumpTitle = accepts                                ? "diamonds over the card"
                                           : w.way == Way::NamedByAComputer      ? "Trump Suit"
                                           : w.way == Way::PickedFrameGoneFirst  ? "Diamonds"
                                                                                  : "Hearts over the frame";
            EXPECT_EQ(seen, (std::vector<std::string>{"Make Trump Suit? over the card", trumpTitle,
                                                      "Do you wish to play alone?"}));
            EXPECT_FALSE(e.Image3.Visible) << "the turned card goes once trump is made";
            e.Unload();
            settle();
        }
    }
}

// Where the user drags the table by its title bar before the question comes, the boxes of making
// trump still leave in sight what the user decides on where it now shows.
TEST_F(EuchreBidding, TheBoxesOfMakingTrumpLeaveTheCardsInSightAfterTheTableWasDragged) {
    const struct {
        int width, height;
        QPoint to;  // the window frame's new top-left, screen pixels
    } drags[] = {
        {800, 600, {0, 0}},       // across to the screen's left edge
        {1024, 768, {0, 0}},      // up and across to the top-left corner
        {1024, 768, {300, 0}},    // up and to the right
        {1024, 768, {100, 150}},  // down and to the left
        {1024, 768, {160, 290}},  // down, the partner's cards across the middle of the screen
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(std::to_string(drag.width) + " x " + std::to_string(drag.height) + ", to " +
                     std::to_string(drag.to.x()) + ", " + std::to_string(drag.to.y()));
        setScreen(drag.width, drag.height);
        gp::ScriptedBoxes script;
        const auto look = [&] {
            const platform::BoxRequest& box = script.shown().back();
            EXPECT_EQ(coveredOf(box, *platform::loaded<euchre>()), std::vector<std::size_t>{}) << box.prompt;
        };
        script.expect("Make Trump Suit?", vbYes, look);
        script.expect("Trump Suit is now", vbOK, look);
        script.expect("Do you wish to play alone?", vbNo, look);
        euchre& e = openDealt(1, kQuietDeal);
        windowSystemMoves(e, drag.to.x(), drag.to.y());
        ASSERT_EQ(e.topLevel()->pos(), drag.to);
        for (int tick = 0; tick < 12 && !e.handinplay(); ++tick) advance(1000);
        ASSERT_TRUE(e.handinplay());
        script.verifyAllUsed();
        e.Unload();
        settle();
    }
}

}  // namespace
