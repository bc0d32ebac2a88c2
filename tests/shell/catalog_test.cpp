/*
 * Checks the shell's game catalog as plain data: the groups and games that shell::groups() and
 * shell::games() list, their keys, texts, pictures, captions and pages, lookup by display text,
 * the openers the games carry, and the order in which the chooser's art draws the pictures. No
 * window is opened; each test walks the lists and compares them with fixed counts and names.
 * Adding, renaming or regrouping a game therefore means updating the per-group counts, the
 * unique-value totals and the named lists here together.
 */
#include "shell/catalog.h"

#include "art/chooser.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using shell::GameEntry;

// A group key is pushed only when it differs from the previous game's group, so a group whose
// games were split apart would show up twice in `order` and fail the comparison with the groups'
// own keys.
TEST(Catalog, GroupsHoldTheirGamesInTreeOrder) {
    std::vector<std::string> order;
    std::map<std::string, int> perGroup;
    for (const auto& game : shell::games()) {
        if (order.empty() || order.back() != game.group) order.emplace_back(game.group);
        ++perGroup[std::string(game.group)];
    }
    // Each group's games lie together, in the groups' own order.
    std::vector<std::string> groupKeys;
    for (const auto& group : shell::groups()) groupKeys.emplace_back(group.key);
    EXPECT_EQ(order, groupKeys);
    // The counts sum to 8 + 7 + 9 = 24 games, which the unique totals below rely on.
    EXPECT_EQ(perGroup, (std::map<std::string, int>{{"card", 8}, {"solcard", 7}, {"board", 9}}));
}

TEST(Catalog, KeysTextsAndPicturesAreUnique) {
    std::set<std::string_view> keys, texts, pictures;
    for (const auto& group : shell::groups()) {
        keys.insert(group.key);
        texts.insert(group.text);
    }
    for (const auto& game : shell::games()) {
        keys.insert(game.key);
        texts.insert(game.text);
        pictures.insert(game.picture);
    }
    // Groups and games go into the same sets: 3 group keys plus 24 game keys make 27, so any key
    // or text shared between two entries shrinks a set below 27. Pictures come only from games, so
    // 24 means every game has a picture of its own.
    EXPECT_EQ(keys.size(), 27u);
    EXPECT_EQ(texts.size(), 27u);
    EXPECT_EQ(pictures.size(), 24u);
}

// Card Memorization (Small) and (Big) share one label, the single game's label adds "(Single)",
// and the three Towers of Hanoi sizes share one label; every other caption is "How to play "
// followed by the game's text.
TEST(Catalog, LabelReadsHowToPlayTheGameSaveForThreeFamilies) {
    const std::map<std::string_view, std::string_view> exceptions{
        {"Card Memorization (Small)", "How to play Card Memorization"},
        {"Card Memorization (Big)", "How to play Card Memorization"},
        {"Card Memorization", "How to play Card Memorization (Single)"},
        {"Towers of Hanoi (Small)", "How to play Towers of Hanoi"},
        {"Towers of Hanoi (Medium)", "How to play Towers of Hanoi"},
        {"Towers of Hanoi (Large)", "How to play Towers of Hanoi"},
    };
    for (const auto& game : shell::games()) {
        auto exception = exceptions.find(game.text);
        std::string expected = exception != exceptions.end() ? std::string(exception->second)
                                                             : "How to play " + std::string(game.text);
        EXPECT_EQ(game.caption, expected) << game.text;
    }
}

// A label that reads alike for several games leads to one page.
TEST(Catalog, GamesSharingACaptionShareItsPage) {
    std::map<std::string_view, std::string_view> pageOf;
    for (const auto& game : shell::games()) {
        // try_emplace keeps the page of the first game with a given caption, so each later game
        // with that caption must name the same page, e.g. the three Towers of Hanoi sizes.
        const auto first = pageOf.try_emplace(game.caption, game.page).first;
        EXPECT_EQ(first->second, game.page) << game.text;
    }
}

TEST(Catalog, LookupByTextTellsGamesFromGroups) {
    struct Case {
        std::string_view text;
        bool game;
        bool group;
    };
    // Lookup is exact: "hearts" in lower case finds nothing, the empty text finds neither a game
    // nor a group, and a group's text never finds a game.
    const Case cases[] = {
        {"Hearts", true, false},
        {"Card Memorization", true, false},
        {"Towers of Hanoi (Large)", true, false},
        {"Other Games", false, true},
        {"Multi Player Card Games", false, true},
        {"hearts", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::gameByText(c.text) != nullptr, c.game) << c.text;
        EXPECT_EQ(shell::groupByText(c.text) != nullptr, c.group) << c.text;
    }
    // The picture name need not follow the game's text; this game's picture is named after its
    // score window.
    EXPECT_EQ(shell::gameByText("Card Memorization")->picture, "cardmemscorepic");
}

// Each game library the build found opens at least one window of its own from the catalog.
TEST(Catalog, EveryBuiltGameOpensItsWindow) {
    // Games sharing one open function count once in the set, so this is a lower bound on the
    // distinct openers.
    std::set<shell::Opener> openers;
    for (const auto& game : shell::games())
        if (game.open) openers.insert(game.open);
    EXPECT_GE(openers.size(), std::size_t{GP_GAME_LIBRARIES});
    for (std::string_view text : {
             "Accordion",
             "Backgammon",
             "Calculation",
             "Card Memorization",
             "Card Memorization (Big)",
             "Card Memorization (Small)",
             "Color Memorization",
             "Crazy 8s",
             "Euchre",
             "Fore and Aft",
             "Forty Thieves",
             "Gin Rummy",
             "Golf",
             "Hangman",
             "Hearts",
             "Interlock Puzzle",
             "Nestor",
             "Sea War",
             "Spades",
             "Tic-Tac-Toe",
             "Towers of Hanoi (Small)",
             "Towers of Hanoi (Medium)",
             "Towers of Hanoi (Large)",
             "War",
         })
        EXPECT_NE(shell::gameByText(text)->open, nullptr) << text;
}

// The chooser draws a picture for exactly the games it lists, in the same order.
TEST(Catalog, TheArtDrawsThePictureOfEveryGameInTheCatalogsOrder) {
    // Only the picture names are compared, so the art must list one entry per game, in exactly the
    // catalog's order, with no extra pictures.
    std::vector<std::string_view> catalog;
    for (const GameEntry& game : shell::games()) catalog.push_back(game.picture);
    std::vector<std::string_view> drawn;
    for (const art::GamePictureInfo& info : art::gamePictures()) drawn.push_back(info.name);
    EXPECT_EQ(drawn, catalog);
}

}  // namespace
