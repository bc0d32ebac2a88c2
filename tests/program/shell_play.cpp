#include "support/random_play.h"

#include "support/file_changes.h"

#include "art/deck.h"
#include "core/cards.h"
#include "core/stock.h"
#include "platform/forms/picture.h"
#include "shell/deck_files.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"

#include <QImage>
#include <QString>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

// The shell's windows: the main window is played with everything it opens.
namespace {

QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

constexpr std::array<std::string_view, 5> kDeckFiles{core::backfile, core::sidebackfile, core::stockfull,
                                                     core::stockhalf, core::stockthin};

// The five deck files always show the design the number file names, whatever was chosen or
// closed in whatever order. Checked after every step of every run that may have changed one of
// them; a file loaded as the very picture found to show the design before (the program keeps a
// file's reading while the file stays the same) is not converted and compared again.
std::string mainHolds(Form1&) {
    static gp::FileChanges changes{[] {
        std::vector<std::string> watched(kDeckFiles.begin(), kDeckFiles.end());
        watched.emplace_back(shell::kDesignFile);
        return watched;
    }()};
    if (!changes.since()) return {};
    const auto& files = kDeckFiles;
    static std::map<int, std::array<QImage, 5>> drawn, shown;
    const int design = shell::storeddesign();
    if (!drawn.contains(design))
        for (std::size_t i = 0; i < files.size(); ++i)
            drawn[design][i] = comparable(art::deckPicture(design, art::kDeckPictures[i]));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QImage loaded = platform::LoadPicture(files[i]).image();
        if (!loaded.isNull() && loaded.cacheKey() == shown[design][i].cacheKey()) continue;
        if (comparable(loaded) != drawn[design][i]) {
            changes.forget();
            return std::string(files[i]) + " does not show design " + std::to_string(design) + ", which the number names";
        }
        shown[design][i] = loaded;
    }
    return {};
}

// The list never shows a name twice, in any case.
std::string loginHolds(Form3& login) {
    std::set<QString> seen;
    for (int i = 0; i < login.List1.ListCount(); ++i)
        if (!seen.insert(QString::fromStdString(login.List1.List(i)).toUpper()).second) {
            // Built by appending: GCC 12 at -O3 takes "..." + std::string&& for an overlapping copy.
            std::string why = "\"";
            why += login.List1.List(i);
            why += "\" is listed twice";
            return why;
        }
    return {};
}

// Exactly one design is marked: closing always saves one.
std::string decksHolds(Form4& decks) {
    int marked = 0;
    for (const platform::OptionButton* option : {&decks.Option1, &decks.Option2, &decks.Option3, &decks.Option4, &decks.Option5})
        marked += option->Value ? 1 : 0;
    return marked == 1 ? std::string() : std::to_string(marked) + " designs are marked";
}

const bool mainPlayed = gp::playRules<Form1>("shell", {.holds = mainHolds});
const bool chooserPlayed = gp::playRules<Form2>("chooser", {.played = false});
const bool loginPlayed =
    gp::playRules<Form3>("login", {.played = false, .locks = true, .keepsLock = false, .holds = loginHolds});
const bool decksPlayed =
    gp::playRules<Form4>("decks", {.played = false, .locks = true, .keepsLock = false, .holds = decksHolds});
const bool rulesPlayed = gp::playRules<Form5>("rules viewer", {.played = false});
const bool startPlayed = gp::playRules<Form6>("start-up", {.played = false});

}  // namespace
