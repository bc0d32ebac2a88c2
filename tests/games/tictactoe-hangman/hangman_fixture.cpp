/*
 * Helpers for the hangman tests that seed the word list and the stored top-three table, open the
 * game, click its letter buttons and read its state back as strings. The reading helpers turn what
 * each control shows into one character by comparing its picture with pictures loaded from the
 * game's image files. This lets a test compare a whole board, gallows stage or keyboard with one
 * string. The word written by nextanswer or openHangman is the one the game uses the next time it
 * picks a puzzle, so it is set before the game opens, before New Game, or before the click that
 * moves on to the next puzzle.
 */
#include "hangman_fixture.h"

#include "common/topthree.h"
#include "platform/files/files.h"

#include <map>

namespace {

// Path of the named picture under \Images\; for example, "stage1" gives \Images\stage1.bmp.
std::string image(std::string_view name) { return "\\Images\\" + std::string(name) + ".bmp"; }

// Whether the control shows the game's picture of that name. Each picture is loaded once: the
// random-play run reads every tile and button back after each step, and no test redraws them.
bool shows(const platform::Control& c, std::string_view name) {
    // The std::less<> comparator lets find take the string_view directly, and the cache lasts for
    // the whole test run.
    static std::map<std::string, platform::Picture, std::less<>> pictures;
    auto known = pictures.find(name);
    if (known == pictures.end()) known = pictures.emplace(std::string(name), platform::LoadPicture(image(name))).first;
    // The result is false if the loaded picture tests false or the control has no picture;
    // otherwise the two images are compared.
    return known->second && c.Picture.get() && c.Picture->image() == known->second.image();
}

// The control shows the named picture greyed, as a button that does nothing looks.
bool showsGreyed(const platform::Control& c, std::string_view name) {
    // This cache is kept apart from the one in shows because here the same name maps to the greyed
    // picture.
    static std::map<std::string, platform::Picture, std::less<>> pictures;
    auto known = pictures.find(name);
    if (known == pictures.end())
        known = pictures.emplace(std::string(name), platform::greyed(platform::LoadPicture(image(name)))).first;
    return known->second && c.Picture.get() && c.Picture->image() == known->second.image();
}

}  // namespace

// Each entry becomes one line: the number, the word between *** marks, then the category between
// @@@ marks, closed by !!! and CRLF; {140, "kite", "Thing"} gives 140***kite***@@@Thing@@@!!!.
void HangmanTest::wordlist(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& e : entries)
        text += std::to_string(e.number) + "***" + e.word + "***@@@" + e.category + "@@@!!!\r\n";
    platform::writeSetting("\\easywords.dat", text);
}

void HangmanTest::nextanswer(std::string_view word, std::string_view category) {
    // This is a one-entry list, so the game's next pick can only be this word; the list tests show
    // 100 and 176 fall outside the range the game draws from, while 140 is accepted.
    wordlist({{140, std::string(word), std::string(category)}});
}

// Takes name and score pairs in rank order, so six[0] and six[1] are rank 1 and six[4] and six[5]
// are rank 3; the vector must hold at least six strings.
void HangmanTest::storetable(const std::vector<std::string>& six) {
    for (int rank = 1; rank <= 3; ++rank) {
        platform::writeSetting(common::topthreefile("hangman", "name", rank), six[2 * (rank - 1)]);
        platform::writeSetting(common::topthreefile("hangman", "score", rank), six[2 * (rank - 1) + 1]);
    }
}

// Reads the same six settings that storetable writes, in the same order, so the two vectors
// compare directly.
std::vector<std::string> HangmanTest::storedtable() {
    std::vector<std::string> six;
    for (int rank = 1; rank <= 3; ++rank) {
        six.push_back(platform::readSetting(common::topthreefile("hangman", "name", rank)));
        six.push_back(platform::readSetting(common::topthreefile("hangman", "score", rank)));
    }
    return six;
}

hangman& HangmanTest::openHangman(std::string_view word, std::string_view category) {
    nextanswer(word, category);
    return openGame<hangman>();
}

void HangmanTest::guess(hangman& w, std::string_view guessed) {
    // Letter buttons are indexed from 1, so 'a' clicks Command1[1] and 'z' clicks Command1[26];
    // only lower-case letters map onto the keyboard.
    for (char letter : guessed) click(w.Command1[letter - 'a' + 1]);
}

// Gives one character per visible tile: '_' for an unrevealed letter, ' ' for a gap, the letter
// once revealed, and '?' for anything else. Hidden tiles add nothing, so "tea pot" reads "___ ___"
// at first.
std::string HangmanTest::tiles(const hangman& w) {
    std::string shown;
    bool hiddenSeen = false;
    for (int i = 1; i <= hangmanrules::kTiles; ++i) {
        const platform::Image& tile = w.space[i];
        if (!tile.Visible) {
            hiddenSeen = true;
            continue;
        }
        // Visible tiles must come before all hidden ones, so the shown answer runs from the left
        // with no holes.
        EXPECT_FALSE(hiddenSeen) << "tile " << i << " shows after a hidden one";
        char c = '?';
        if (shows(tile, "letter"))
            c = '_';
        else if (shows(tile, "blank"))
            c = ' ';
        else
            for (char letter = 'a'; letter <= 'z' && c == '?'; ++letter)
                if (shows(tile, "little" + std::string(1, letter))) c = letter;
        shown += c;
    }
    return shown;
}

// Returns the first stage from 1 to 7 whose picture Image1 shows, or 0 if none matches.
int HangmanTest::gallows(const hangman& w) {
    for (int stage = 1; stage <= 7; ++stage)
        if (shows(w.Image1, "stage" + std::to_string(stage))) return stage;
    return 0;
}

// Gives one character per button: upper case when it takes clicks and shows its letter, lower case
// when greyed, '-' when disabled and showing the blankletteer picture, and '?' for anything else.
std::string HangmanTest::letters(const hangman& w) {
    std::string shown;
    for (int i = 1; i <= hangmanrules::kLetters; ++i) {
        const platform::Image& button = w.Command1[i];
        const char letter = static_cast<char>('a' + i - 1);
        if (button.Enabled && shows(button, std::string(1, letter)))
            shown += static_cast<char>(letter - 'a' + 'A');
        else if (!button.Enabled && showsGreyed(button, std::string(1, letter)))
            shown += letter;
        else if (!button.Enabled && shows(button, "blankletteer"))
            shown += '-';
        else
            shown += '?';
    }
    return shown;
}

std::vector<std::string> HangmanTest::heldtable(const hangman& w) {
    const common::TopThree& t = w.highscores;
    // This is the table the game holds in memory, flattened into the same name-then-score order as
    // storedtable.
    return {t[0].name, t[0].value, t[1].name, t[1].value, t[2].name, t[2].value};
}
