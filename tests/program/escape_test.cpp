#include "program_test.h"

#include "games/crazy8s-war/choosesuitcrazy8.h"
#include "games/crazy8s-war/crazy8s.h"
#include "games/crazy8s-war/crazy8s_builder.h"
#include "games/gin/gin.h"
#include "games/gin/gin_builder.h"
#include "games/gin/ginscore.h"
#include "games/hearts/hearts.h"
#include "games/hearts/heartsscore.h"
#include "platform/forms/boxes.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"
#include "shell/form5.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

// Escape closes a dialog, the rule book and the chooser as their close box does, under a window
// manager or none, whichever of their controls has the focus; a dialog that stays until it is
// answered stays, and a game or the main window never goes.
namespace {

using platform::Form;
using platform::loaded;

class Escape;

struct Row {
    std::string name;
    std::function<Form&(Escape&)> open;  // brings the window about, as the user does
    bool closes;
    std::function<void(Escape&)> then;   // what follows the key
};

class Escape : public ProgramTest, public ::testing::WithParamInterface<const Row*> {
public:
    using ProgramTest::advance;
    using ProgramTest::drag;
    using ProgramTest::settle;
    using ProgramTest::boxes;

    std::array<std::int16_t, 53> dealt{};  // the deal before the key
};

// A hand of Hearts played out: its score window shows the totals, and closing it deals the next.
Form& heartsHandEnded(Escape& t) {
    hearts& h = t.game<hearts>();
    t.dealt = h.table.deckorder;
    h.handplayed = true;
    h.scoreit();
    t.settle();
    return platform::window<heartsscore>();
}

// The computer knocks at its first turn: the score window shows the hand, and closing it deals the next.
Form& ginHandEnded(Escape& t) {
    t.boxes.allow(" Knocks", platform::vbOK);
    t.boxes.allow("Your total of unmatched card is smaller!", platform::vbOK);
    gin& g = t.game<gin>();
    g.dealKnown(gintest::deal("2H 3H 4H 8S 8C 8H JC QC KC 9S", "AS 2S 3S 4C 5C 6C 7D 8D 9D 5H", "KS"), 4,
                ginrules::kUser);
    t.settle();
    t.dealt = g.table.deckorder;
    ginscore* score = loaded<ginscore>();
    EXPECT_TRUE(score && score->dealsnext) << "the hand ended";
    return platform::window<ginscore>();
}

// An eight played: the suit it names is still to be picked.
Form& suitToPick(Escape& t) {
    crazy8s& c = t.game<crazy8s>();
    c.dealKnown(crazy8stest::deck("8C 8D 2S 3S 4S 5S 6S", "8S 4D 5D 6D 7D 9D KC", "2H", ""));
    t.settle();
    t.drag(c.Image1[crazy8stest::image(c.table, "8C")], c.Image2);
    return platform::window<choosesuitcrazy8>();
}

// The window chosen from a menu, its focused control given the key as after a click into it.
template <class T, class C>
Form& chosen(Escape& t, platform::Menu& item, C T::*focused) {
    t.choose(item);
    T& window = *loaded<T>();
    QWidget* control = (window.*focused).widget();
    control->setFocus();
    EXPECT_EQ(window.topLevel()->focusWidget(), control);
    return window;
}

// The window the key leaves in charge is usable again.
void usable(const Form& form) {
    EXPECT_TRUE(form.Visible);
    EXPECT_TRUE(form.Enabled);
}

const Row kRows[] = {
    {"HeartsScore", heartsHandEnded, true,
     [](Escape& t) {
         const hearts& h = *loaded<hearts>();
         EXPECT_NE(h.table.deckorder, t.dealt) << "the next hand is dealt";
         EXPECT_EQ(h.Command1.Caption.get(), "Pass Right");
         EXPECT_TRUE(h.Enabled);
     }},
    {"GinScore", ginHandEnded, true,
     [](Escape& t) {
         const gin& g = *loaded<gin>();
         EXPECT_NE(g.table.deckorder, t.dealt) << "the next hand is dealt";
         EXPECT_FALSE(g.table.handover);
         EXPECT_TRUE(g.Enabled);
     }},
    {"ChooseSuitWaitsForItsSuit", suitToPick, false,
     [](Escape&) { EXPECT_FALSE(loaded<crazy8s>()->Enabled) << "the table waits for the suit"; }},
    {"RuleBookFromTheMainWindow",
     [](Escape& t) -> Form& {
         Form1& main = t.mainWindow();
         return chosen<Form5>(t, main.hearts, &Form5::WebBrowser1);
     },
     true, [](Escape&) { usable(*loaded<Form1>()); }},
    {"RulesFromAGame",
     [](Escape& t) -> Form& {
         hearts& h = t.game<hearts>();
         return chosen<Form5>(t, h.rules, &Form5::WebBrowser1);
     },
     true, [](Escape&) { usable(*loaded<hearts>()); }},
    {"Chooser",
     [](Escape& t) -> Form& {
         Form1& main = t.mainWindow();
         return chosen<Form2>(t, main.selectgame, &Form2::TreeView1);
     },
     true, [](Escape&) { usable(*loaded<Form1>()); }},
    {"LogIn",
     [](Escape& t) -> Form& {
         Form1& main = t.mainWindow();
         return chosen<Form3>(t, main.change, &Form3::List1);
     },
     true, [](Escape&) { usable(*loaded<Form1>()); }},
    {"DeckChooser",
     [](Escape& t) -> Form& {
         Form1& main = t.mainWindow();
         return chosen<Form4>(t, main.changedeck, &Form4::Option2);
     },
     true, [](Escape&) { usable(*loaded<Form1>()); }},
    {"Game", [](Escape& t) -> Form& { return t.game<hearts>(); }, false, [](Escape&) {}},
    {"MainWindow", [](Escape& t) -> Form& { return t.mainWindow(); }, false, [](Escape&) {}},
};

TEST_P(Escape, ClosesByTheCloseBoxTheWindowsThatCloseOnItAndNothingElse) {
    const Row& row = *GetParam();
    Form& window = row.open(*this);
    ASSERT_TRUE(window.Visible);
    const std::type_info& kind = typeid(window);
    pressKey(window, Qt::Key_Escape);
    const bool open = std::ranges::any_of(platform::loadedForms(), [&](const Form* f) {
        return typeid(*f) == kind && f->Visible;
    });
    EXPECT_EQ(open, !row.closes);
    row.then(*this);
}

INSTANTIATE_TEST_SUITE_P(Windows, Escape, ::testing::ValuesIn(rowsOf(kRows)),
                         [](const auto& info) { return info.param->name; });

}  // namespace
