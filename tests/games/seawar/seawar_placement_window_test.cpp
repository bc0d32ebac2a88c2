/*
 * Drives the placement phase through the window and simulated input. Ship pictures are dragged
 * onto the drop zone Image4, and the tests press Rotate (Command1) and Done (Command2), choose New
 * Game and set the first move. The fixture opens the window, drops ships on cells, clicks, records
 * sounds and message boxes, and stages settings. The tests then read back the table held by the
 * window together with the pictures' positions, sizes, images and stacking. Image1 is indexed by
 * cell number, so a picture is checked against its first cell's Left and Top.
 */
#include "seawar_fixture.h"

#include "games/seawar/seawar_layout.h"

#include "platform/forms/input.h"

#include <QPushButton>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace seawarrules;

namespace {

// The position of a control in its container's stacking order, back to front.
std::ptrdiff_t depth(const platform::Control& c) {
    const auto& light = c.container()->lightControls();
    // A control missing from the list gets the list's size, which sorts in front of every listed
    // control.
    return std::find(light.begin(), light.end(), &c) - light.begin();
}

}  // namespace

class SeaWarPlacement : public SeaWarTest {
protected:
    // A drag held at (grabX, grabY) inside the ship and let go with the pointer at (x, y) on the
    // drop zone, which must be frontmost there.
    void dropHeld(seawar& w, int ship, double grabX, double grabY, double x, double y) {
        // shippicture maps a ship number to the picture the user drags.
        platform::Image& picture = w.shippicture(ship);
        const double fromX = picture.windowX() + grabX;
        const double fromY = picture.windowY() + grabY;
        // The grab point must hit the picture itself, otherwise the press would start on whatever
        // control is in front.
        ASSERT_EQ(platform::input::hitTest(w, fromX, fromY), &picture);
        platform::input::move(w, fromX, fromY);
        platform::input::press(w, fromX, fromY, platform::vbLeftButton);
        // x and y are offsets from the drop zone's top-left corner, turned into window
        // coordinates.
        const double toX = w.Image4.windowX() + x;
        const double toY = w.Image4.windowY() + y;
        // The move with the left button held carries the drag; the check after it makes sure the
        // release lands on the zone and not on a ship or grid line in front of it.
        platform::input::move(w, toX, toY, platform::vbLeftButton);
        ASSERT_EQ(platform::input::hitTest(w, toX, toY), &w.Image4);
        platform::input::release(w, toX, toY, platform::vbLeftButton);
        // Lets queued work finish before the test reads the table or the pictures.
        settle();
    }
    // Presses a button from the keyboard: focus and the space bar reach a button the enemy side covers.
    static void keyPress(platform::CommandButton& button) { static_cast<QPushButton*>(button.widget())->click(); }
};

TEST_F(SeaWarPlacement, DropsSnapToTheGridsCellsAsTheyLie) {
    seawar& w = openSeaWar();
    const double zoneLeft = w.Image4.Left;
    const double zoneTop = w.Image4.Top;
    // Column offsets inside the zone are read from row 1's cells and row offsets from column 1's
    // cells.
    const auto left = [&](int column) { return w.Image1[100 + column].Left - zoneLeft; };
    const auto top = [&](int row) { return w.Image1[usercell(row, 1)].Top - zoneTop; };
    const struct {
        const char* name;
        int ship;
        double grabX, pointerX, pointerY;
        int first;
    } cases[] = {
        {"a carrier held near its bow over column 10 starts in column 6", kCarrier, 100, left(10) + 200, top(3) + 300,
         126},
        {"a cruiser held the same way starts in column 9", kCruiser, 100, left(10) + 200, top(4) + 300, 139},
        {"a picture on column 4's left edge stays there", kDestroyer, 100, left(4) + 100, top(5) + 300, 144},
        {"a picture on row 7's top edge goes to row 6", kSubmarine, 100, left(2) + 150, top(7) + 232.5, 152},
        {"a picture reaching left of the grid starts in column 1", kBattleship, 900, left(1) + 300, top(8) + 300,
         171},
        {"a picture reaching above the grid starts in row 1", kCruiser, 100, left(7) + 150, 100, 107},
    };
    for (const auto& c : cases) {
        // The picture's left is the pointer minus the grab point and its top the pointer minus
        // 232.5. Worked: the carrier's left lands 100 into column 10, capped to column 6, and its
        // top 67.5 into row 3, so 100 + 20 + 6 = 126. The submarine's top lands exactly on row 7's
        // edge and goes to row 6 (152), and the battleship held 900 in starts 600 left of column 1
        // and clamps there.
        dropHeld(w, c.ship, c.grabX, 232.5, c.pointerX, c.pointerY);
        const platform::Image& picture = w.shippicture(c.ship);
        EXPECT_EQ(w.table.playercells[c.ship][1], c.first) << c.name;
        EXPECT_EQ(picture.Left, w.Image1[c.first].Left) << c.name;
        EXPECT_EQ(picture.Top, w.Image1[c.first].Top) << c.name;
        EXPECT_EQ(w.table.droppedship, c.ship) << c.name;
    }
    // One flick sound per drop, six drops in all.
    EXPECT_EQ(sounds.played(), std::vector<std::string>(6, "flick.wav"));
}

TEST_F(SeaWarPlacement, TheDropPlacesTheShipThatWasDraggedWhereverThePointerLastMoved) {
    seawar& w = openSeaWar();
    // The pointer last moved over the carrier; the cruiser arrives at the drop zone.
    w.accside.MouseMove(platform::vbLeftButton, 0, 100, 232.5);
    // x is cell 134's offset plus the 100 of the carrier's MouseMove plus 60, and y likewise with
    // 232.5, so taking that last grab point away puts the cruiser 60 inside cell 134.
    const double x = w.Image1[134].Left - w.Image4.Left + 100 + 60;
    const double y = w.Image1[134].Top - w.Image4.Top + 232.5 + 60;
    // DragDrop is called straight on the zone with the cruiser as source, with no press on the
    // cruiser first.
    w.Image4.DragDrop(w.cruiserside, x, y);
    EXPECT_EQ(w.table.playercells[kCruiser][1], 134);
    EXPECT_EQ(w.cruiserside.Left, w.Image1[134].Left);
    EXPECT_EQ(w.table.droppedship, kCruiser);
    EXPECT_EQ(w.table.playercells[kCarrier][1], 0) << "the carrier stays in the dock";
    // The carrier was only moved over, never dropped, so its picture stays at Left 600.
    EXPECT_EQ(w.accside.Left, 600);
}

TEST_F(SeaWarPlacement, AnUprightShipDroppedLowIsHeldInsideTheGrid) {
    seawar& w = openSeaWar();
    drop(w, kCarrier, 102);
    // Command1 turns the carrier, the last ship dropped, upright before the second drop.
    click(w.Command1);
    // Upright from row 8 the carrier would reach row 12, so, as in snaprow, it starts in row 6 at
    // 157.
    drop(w, kCarrier, 177);
    EXPECT_EQ(w.table.playercells[kCarrier], (ShipCells{0, 157, 167, 177, 187, 197}));
    EXPECT_EQ(w.accside.Top, w.Image1[157].Top);
    EXPECT_EQ(w.table.shipway[kCarrier], kUp) << "a drop never turns a ship";
}

TEST_F(SeaWarPlacement, OnlyTheFirstDropChangesTheDockPicture) {
    seawar& w = openSeaWar();
    EXPECT_EQ(w.subside.Picture, w.dockpicture);
    drop(w, kSubmarine, 133);
    EXPECT_EQ(w.subside.Picture, w.sidepicture);
    // The lying picture replaces the dock picture without resizing it.
    EXPECT_EQ(w.subside.Width, 1410) << "the picture keeps its size";
    click(w.Command1);
    // Rotate switches to the upright picture, and the later drop keeps it because only the first
    // drop swaps pictures.
    EXPECT_EQ(w.subside.Picture, w.uppicture);
    drop(w, kSubmarine, 117);
    EXPECT_EQ(w.subside.Picture, w.uppicture);
    EXPECT_EQ(w.table.playercells[kSubmarine], (ShipCells{0, 117, 127, 137, 0, 0}));
}

TEST_F(SeaWarPlacement, ReleasesAnywhereButTheDropZoneChangeNothing) {
    seawar& w = openSeaWar();
    drop(w, kCarrier, 101);
    sounds.clear();
    // The whole table is copied so the cells can be compared after the stray releases.
    const auto before = w.table;
    // Releases over another ship, over the ship itself, over Done, over a label and over the
    // Shape1 area are none of them drops on the zone.
    drag(w.destroyerside, w.accside);
    drag(w.accside, w.accside);
    drag(w.accside, w.Command2);
    drag(w.destroyerside, w.Label1);
    dragTo(w.subside, w.Shape1.Left + 200, w.Shape1.Top + 3000);
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_TRUE(boxes.shown().empty()) << "a drop on Done is no press of Done";
    // droppedship keeps the 5 left by the carrier drop, so Rotate would still act on it.
    EXPECT_EQ(w.table.droppedship, 5);
    EXPECT_EQ(w.table.playercells, before.playercells);
    EXPECT_EQ(w.destroyerside.Left, 600);
    EXPECT_EQ(w.accside.Left, w.Image1[101].Left);
}

TEST_F(SeaWarPlacement, AShipLetGoOverAnotherStaysOnItsSquaresButOneLetGoOverWaterMayLieOverIt) {
    seawar& w = openSeaWar();
    drop(w, kBattleship, 121);
    drop(w, kCarrier, 101);
    // The release falls on the carrier's picture, not the zone, so nothing moves.
    drag(w.battleshipside, w.accside);
    EXPECT_EQ(w.table.playercells[kBattleship], (ShipCells{0, 121, 122, 123, 124, 0}));
    EXPECT_EQ(w.battleshipside.Top, w.Image1[121].Top);
    EXPECT_EQ(w.table.droppedship, kCarrier) << "Rotate still turns the carrier";
    // Held by its middle and let go over open water just past the carrier's stern, the battleship
    // comes to lie over that stern.
    drop(w, kBattleship, 104);
    // The battleship now shares 104 and 105 with the carrier: a drop allows overlap, and only Done
    // rejects it.
    EXPECT_EQ(w.table.playercells[kBattleship], (ShipCells{0, 104, 105, 106, 107, 0}));
    EXPECT_EQ(w.table.playercells[kCarrier], (ShipCells{0, 101, 102, 103, 104, 105}));
}

TEST_F(SeaWarPlacement, ADropStacksTheShipsAndDrawsTheGridOverThem) {
    seawar& w = openSeaWar();
    drop(w, kBattleship, 121);
    // Depth grows back to front, so sorted depths mean the ships stack cruiser, carrier,
    // destroyer, battleship, submarine from back to front.
    const std::ptrdiff_t order[] = {depth(w.cruiserside), depth(w.accside), depth(w.destroyerside),
                                    depth(w.battleshipside), depth(w.subside)};
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    // Every ship lies in front of the zone, so a placed ship can be pressed again.
    EXPECT_GT(depth(w.cruiserside), depth(w.Image4)) << "a placed ship can be taken again";
    for (int k = 22; k <= 43; ++k) EXPECT_GT(depth(w.Line1[k]), depth(w.subside)) << k;
    // The battleship can still be dropped again with the lines drawn over it.
    drop(w, kBattleship, 141);
    EXPECT_EQ(w.table.playercells[kBattleship][1], 141);
}

TEST_F(SeaWarPlacement, RotateTurnsTheShipDroppedLast) {
    const struct {
        const char* name;
        int ship, first;
        bool upFirst;  // turned upright before it is turned back
        int anchor;
        int expectedAnchor;
    } cases[] = {
        {"a lying carrier in row 8 goes up to row 6", kCarrier, 171, false, 171, 151},
        {"a lying cruiser in row 10 goes up one row", kCruiser, 195, false, 195, 185},
        {"an upright battleship in column 9 comes back to column 7", kBattleship, 121, true, 129, 127},
        {"an upright destroyer in column 5 lies down where it is", kDestroyer, 141, true, 145, 145},
    };
    for (const auto& c : cases) {
        // Each case opens a fresh window and closes it at the end, so the cases share no state.
        seawar& w = openSeaWar();
        drop(w, c.ship, c.first);
        // upFirst cases drop, turn upright and drop again at anchor, so the checked turn starts
        // from an upright ship.
        if (c.upFirst) {
            click(w.Command1);
            drop(w, c.ship, c.anchor);
        }
        platform::Image& picture = w.shippicture(c.ship);
        // The length is read before the turn; afterwards it must have moved to the other
        // dimension, with kShipBeam across.
        const double length = c.upFirst ? picture.Height : picture.Width;
        // The destroyer lying from 145 fits 145 to 147 and stays, while the battleship from 129
        // needs columns 9 to 12 and goes back to 127.
        click(w.Command1);
        const bool up = !c.upFirst;
        EXPECT_EQ(w.table.shipway[c.ship], up ? kUp : kSide) << c.name;
        EXPECT_EQ(w.table.playercells[c.ship][1], c.expectedAnchor) << c.name;
        EXPECT_EQ(w.table.playercells[c.ship][2], c.expectedAnchor + (up ? 10 : 1)) << c.name;
        EXPECT_EQ(picture.Left, w.Image1[c.expectedAnchor].Left) << c.name;
        EXPECT_EQ(picture.Top, w.Image1[c.expectedAnchor].Top) << c.name;
        EXPECT_EQ(up ? picture.Height : picture.Width, length) << c.name;
        EXPECT_EQ(up ? picture.Width : picture.Height, kShipBeam) << c.name;
        EXPECT_EQ(picture.Picture, up ? w.uppicture : w.sidepicture) << c.name;
        close(w);
    }
}

TEST_F(SeaWarPlacement, TwoTurnsRestoreTheOrientationNotThePlace) {
    seawar& w = openSeaWar();
    // Lying at 196 the carrier turns upright at 156, then lies down again at 156, so the move
    // survives the second turn.
    drop(w, kCarrier, 196);
    click(w.Command1);
    click(w.Command1);
    EXPECT_EQ(w.table.playercells[kCarrier][1], 156);
    // The lying size 2370 by 465 comes back, swapped from the upright size.
    EXPECT_EQ(w.accside.Width, 2370);
    EXPECT_EQ(w.accside.Height, 465);
    EXPECT_EQ(w.accside.Picture, w.sidepicture);
}

TEST_F(SeaWarPlacement, RotateBeforeAnyDropOnlySounds) {
    seawar& w = openSeaWar();
    drop(w, kCruiser, 111);
    // New Game clears droppedship, so Rotate has no ship to turn and only plays its sound.
    chooseMenu(w.newgame);
    sounds.clear();
    click(w.Command1);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
    // The cruiser keeps its dock width of 930 and its lying orientation.
    EXPECT_EQ(w.cruiserside.Width, 930);
    EXPECT_EQ(w.table.shipway[kCruiser], kSide);
}

TEST_F(SeaWarPlacement, NewGameSendsEveryShipBackToTheDock) {
    seawar& w = openSeaWar();
    drop(w, kCarrier, 101);
    drop(w, kDestroyer, 141);
    // Rotate turns the destroyer, the last ship dropped, before the cruiser goes down.
    click(w.Command1);
    drop(w, kCruiser, 181);
    chooseMenu(w.newgame);
    EXPECT_EQ(w.table.droppedship, 0);
    // Every ship is back in the dock at its dock position, design width, beam and dock picture,
    // with no cells and lying.
    for (int ship = 1; ship <= kShips; ++ship) {
        const platform::Image& picture = w.shippicture(ship);
        EXPECT_EQ(picture.Left, kDockLeft) << ship;
        EXPECT_EQ(picture.Top, docktop(ship)) << ship;
        EXPECT_EQ(picture.Width, shipdesignwidth(ship)) << ship;
        EXPECT_EQ(picture.Height, kShipBeam) << ship;
        EXPECT_EQ(picture.Picture, w.dockpicture) << ship;
        EXPECT_EQ(w.table.playercells[ship][1], 0) << ship;
        EXPECT_EQ(w.table.shipway[ship], kSide) << ship;
    }
    drop(w, kDestroyer, 141);
    EXPECT_EQ(w.destroyerside.Picture, w.sidepicture) << "a new game's first drop changes the picture again";
}

TEST_F(SeaWarPlacement, DoneWantsEveryShipOnTheGridBeforeItLooksForOverlaps) {
    seawar& w = openSeaWar();
    // The carrier from 101 and the battleship from 104 share 104 and 105, and the cruiser is still
    // in the dock, so the first Done reports the missing ship.
    drop(w, kCarrier, 101);
    drop(w, kBattleship, 104);
    drop(w, kSubmarine, 141);
    drop(w, kDestroyer, 161);
    boxes.expect("You Need to Position all your ships", platform::vbOK);
    click(w.Command2);
    // With the cruiser placed the dock is empty, so the second Done reports the overlap.
    drop(w, kCruiser, 181);
    boxes.expect("Two ships may not be on the same spot", platform::vbOK);
    click(w.Command2);
    // Exactly two boxes: the first is titled Position Ships and the second is an OK-only
    // information box.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Position Ships");
    EXPECT_EQ(boxes.shown()[1].style, platform::vbOKOnly + platform::vbInformation);
    // After either refusal the battle has not begun: Frame1 stays hidden and placing stays true.
    EXPECT_FALSE(w.Frame1.Visible.get());
    EXPECT_TRUE(w.table.placing);
    // Moving the battleship to row 3 clears the overlap, so Done now shows the first-move notice
    // and Frame1.
    drop(w, kBattleship, 121);
    boxes.expect("You will move first", platform::vbOK);
    click(w.Command2);
    EXPECT_TRUE(w.Frame1.Visible.get());
}

TEST_F(SeaWarPlacement, AShipLeftInTheDockIsNotPlacedAtTheSmallestScreen) {
    setScreen(640, 480);
    seawar& w = openSeaWar();
    // At 640 by 480 four ships are dropped at their apart() cells and the cruiser is left in the
    // dock.
    for (int ship : {kCarrier, kBattleship, kSubmarine, kDestroyer}) drop(w, ship, apart()[ship].first);
    boxes.expect("You Need to Position all your ships", platform::vbOK);
    click(w.Command2);
    EXPECT_TRUE(w.table.placing);
}

TEST_F(SeaWarPlacement, DoneStartsTheBattleWithTheFirstMoverOfTheSetting) {
    const struct {
        const char* setting;
        const char* notice;
        bool userFirst;
    } cases[] = {
        {"2", "You will move first", true},
        {"3", "The Computer will move first", false},
        {"1", nullptr, false},
    };
    for (const auto& c : cases) {
        options("Classic", c.setting);
        seawar& w = openSeaWar();
        placeFleet(w, apart());
        // With setting 1 the notice is only known after the draw, so the checks below pick the
        // expected prompt and title from firstmover.
        boxes.expect(c.notice ? c.notice : "move first", platform::vbOK);
        click(w.Command2);
        const bool userFirst = c.notice ? c.userFirst : w.table.firstmover == 1;
        EXPECT_EQ(boxes.shown().back().prompt, userFirst ? "You will move first" : "The Computer will move first");
        EXPECT_EQ(boxes.shown().back().title, userFirst ? "Your Move" : "Computer Move");
        EXPECT_EQ(w.table.firstmover, userFirst ? 1 : 2) << c.setting;
        EXPECT_TRUE(w.Frame1.Visible.get());
        // Frame1 is enabled only when the user fires first, and Timer1 runs only when the computer
        // does.
        EXPECT_EQ(w.Frame1.Enabled.get(), userFirst) << c.setting;
        EXPECT_EQ(w.Timer1.running(), !userFirst) << c.setting;
        // Once the battle starts, the game type menu, the grid cells and ship dragging are locked.
        EXPECT_FALSE(w.gametype.Enabled.get());
        EXPECT_FALSE(w.Image1[150].Enabled.get());
        EXPECT_EQ(w.accside.DragMode, platform::vbManual);
        close(w);
    }
}

// Every text the first-move file may hold: the item it ticks (none for a text naming no choice)
// and who fires first over several games, the text read as a whole number, blanks around it
// ignored.
TEST_F(SeaWarPlacement, EachFirstMoveTextTicksItsItemAndChoosesWhoFiresFirst) {
    // Either means both first movers must turn up over the ten games.
    enum class First { User, Computer, Either };
    const struct {
        const char* text;
        const char* ticked;
        First first;
    } cases[] = {
        {"1", "Random", First::Either},  {"2", "mefirst", First::User},   {"3", "computer", First::Computer},
        {"", "", First::Computer},       {"4", "", First::Computer},      {"02", "", First::User},
        {" 2", "", First::User},         {"2 ", "", First::User},         {"1\r\n", "", First::Either},
        {"Me", "", First::Computer},     {"2.5", "", First::Computer},    {"-1", "", First::Computer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        options("Classic", c.text);
        seawar& w = openSeaWar();
        // An empty ticked name means no item may be checked.
        const std::pair<const char*, platform::Menu*> items[] = {
            {"Random", &w.Random}, {"mefirst", &w.mefirst}, {"computer", &w.computer}};
        for (const auto& [name, item] : items) EXPECT_EQ(item->Checked.get(), std::string(name) == c.ticked) << name;
        std::set<int> movers;
        // Each game starts a battle, records who moves first, then New Game returns to placement
        // for the next.
        for (int game = 0; game < 10; ++game) {
            startBattle(w);
            movers.insert(w.table.firstmover);
            chooseMenu(w.newgame);
        }
        const std::set<int> expected = c.first == First::Either ? std::set<int>{1, 2}
                                                                : std::set<int>{c.first == First::User ? 1 : 2};
        EXPECT_EQ(movers, expected);
        close(w);
    }
}

TEST_F(SeaWarPlacement, RotateAndDoneDoNothingOnceTheBattleIsOn) {
    seawar& w = openSeaWar();
    startBattle(w);
    // The table is copied after the real Done, so only the key presses below could change it.
    const auto before = w.table;
    const double height = w.cruiserside.Height;
    sounds.clear();
    // keyPress reaches the buttons even when the enemy side covers them, yet neither press plays a
    // sound, shows a box or changes cells or pictures.
    keyPress(w.Command1);
    keyPress(w.Command2);
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_EQ(boxes.shown().size(), 1u) << "only the first-move notice of the real Done";
    EXPECT_EQ(w.table.playercells, before.playercells);
    EXPECT_EQ(w.cruiserside.Height, height);
    // The timer stays stopped and Frame1 stays enabled, so the user's turn opened by the real Done
    // is untouched.
    EXPECT_FALSE(w.Timer1.running());
    EXPECT_TRUE(w.Frame1.Enabled.get());
}
