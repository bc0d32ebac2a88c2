#include "support/window_test.h"

#include "platform/forms/boxes.h"
#include "platform/forms/registry.h"

#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

// Which window each window and each box belongs to, as the window system is told: a window that
// belongs to another is transient for it, and a box for the topmost window of the chain it speaks
// for. A window of its own, and a box with no window to speak for, belong to nothing.
namespace gp {
namespace {

using platform::Control;
using platform::Form;

// A game: it watches its board, so its boxes speak for it.
class Table : public Form {
public:
    Table() {
        Move(600, 600, 7000, 5000);
        board.Move(240, 240, 3000, 2000);
    }
    std::vector<const Control*> watched() const override { return {&board}; }
    platform::Label board{*this};
};

// Its score window, while the table is loaded.
class Totals : public Form {
public:
    Totals() { Move(3000, 1500, 3000, 2500); }
    Form* belongsTo() const override { return platform::loaded<Table>(); }
};

// A window of its own beside them.
class Aside : public Form {
public:
    Aside() { Move(8000, 600, 3000, 2000); }
};

class Owners : public WindowTest {
public:
    using WindowTest::open;
    using WindowTest::settle;

    static const QWindow* handle(const Form& form) { return form.topLevel()->windowHandle(); }
    static const QWindow* transientParent(const Form& form) { return handle(form)->transientParent(); }
    static Qt::WindowType kind(const Form& form) { return form.topLevel()->windowType(); }
};

TEST_F(Owners, AWindowIsTransientForTheWindowItBelongsToAndAWindowOfItsOwnForNone) {
    Table& table = open<Table>();
    Totals& totals = open<Totals>();
    Aside& aside = open<Aside>();
    EXPECT_EQ(transientParent(totals), handle(table));
    EXPECT_EQ(kind(totals), Qt::Dialog) << "Qt tells the window system only of a dialog's owner";
    EXPECT_TRUE(totals.Enabled.get()) << "no Qt parent, whose disabling would disable it";
    for (const Form* own : {static_cast<const Form*>(&table), static_cast<const Form*>(&aside)}) {
        EXPECT_EQ(transientParent(*own), nullptr);
        EXPECT_EQ(kind(*own), Qt::Window);
    }
    table.Enabled = false;
    EXPECT_TRUE(totals.topLevel()->isEnabled()) << "disabling its owner leaves it usable";
}

// The relation follows the owner's native window: none while the owner is hidden or gone, its new
// window once it shows again; a window shown while its owner is not loaded is a window of its own.
TEST_F(Owners, TheRelationFollowsTheOwnersWindow) {
    Table& table = open<Table>();
    Totals& totals = open<Totals>();
    table.Hide();
    settle();
    EXPECT_EQ(transientParent(totals), nullptr) << "transient for a window that has gone";
    table.Show();
    settle();
    EXPECT_EQ(transientParent(totals), handle(table));
    platform::unload<Table>();
    settle();
    EXPECT_EQ(transientParent(totals), nullptr);
    totals.Hide();
    totals.Show();
    settle();
    EXPECT_EQ(kind(totals), Qt::Window);
    EXPECT_EQ(transientParent(totals), nullptr);
    Table& again = open<Table>();
    totals.Hide();
    totals.Show();
    settle();
    EXPECT_EQ(kind(totals), Qt::Dialog);
    EXPECT_EQ(transientParent(totals), handle(again));
}

// An owner unloaded by a handler keeps its window until the handler has returned: the window that
// belongs to it is transient for none from the unload on, not for a window on its way out.
TEST_F(Owners, AWindowIsTransientForNoneFromItsOwnersUnload) {
    open<Table>();
    Totals& totals = open<Totals>();
    {
        platform::detail::HandlerGuard handler;
        platform::unload<Table>();
        EXPECT_EQ(transientParent(totals), nullptr);
    }
    settle();
}

TEST_F(Owners, ABoxBelongsToTheTopmostShownWindowOfTheChainItSpeaksFor) {
    struct Case {
        std::string what;
        std::function<void(Owners&)> open;
        std::function<const Form*()> owner;
    };
    const Case cases[] = {
        {"the game alone", [](Owners& t) { t.open<Table>(); }, [] { return platform::loaded<Table>(); }},
        {"the game's score window showing",
         [](Owners& t) {
             t.open<Table>();
             t.open<Totals>();
         },
         [] { return platform::loaded<Totals>(); }},
        {"the score window hidden again",
         [](Owners& t) {
             t.open<Table>();
             t.open<Totals>().Hide();
         },
         [] { return platform::loaded<Table>(); }},
        {"the user turned to a window of its own that watches nothing",
         [](Owners& t) {
             t.open<Table>();
             t.open<Totals>();
             t.open<Aside>();
         },
         [] { return platform::loaded<Totals>(); }},
        {"no window to speak for", [](Owners&) {}, []() -> const Form* { return nullptr; }},
    };
    boxes.allow("", platform::vbOK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open(*this);
        settle();
        platform::MsgBox("Corlan Wins!", platform::vbInformation);
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().owner, c.owner());
        platform::unloadAll();
        settle();
    }
}

// A game over the table, keeping its own entry in the task bar.
class Listed : public Form {
public:
    Listed() {
        ShowInTaskbar = true;
        Move(1200, 1200, 4000, 3000);
    }
    Form* belongsTo() const override { return platform::loaded<Table>(); }
};

// A window that belongs to another and keeps its own entry in the task bar is a plain window,
// transient for its owner all the same; shown while its owner is not loaded, a window of its own.
TEST_F(Owners, AWindowWithAnEntryOfItsOwnIsAPlainWindowTransientForItsOwner) {
    Table& table = open<Table>();
    Listed& listed = open<Listed>();
    EXPECT_EQ(kind(listed), Qt::Window);
    EXPECT_EQ(transientParent(listed), handle(table));
    platform::unload<Table>();
    settle();
    listed.Hide();
    listed.Show();
    settle();
    EXPECT_EQ(kind(listed), Qt::Window);
    EXPECT_EQ(transientParent(listed), nullptr);
}

// Two windows that each declare they belong to the other.
class Ping : public Form {
public:
    Form* belongsTo() const override;
};
class Pong : public Form {
public:
    Pong() { Move(3000, 1500, 3000, 2500); }
    Form* belongsTo() const override { return platform::loaded<Ping>(); }
};
Form* Ping::belongsTo() const { return platform::loaded<Pong>(); }

// Declarations that come back on themselves end every chain that follows them: neither window is
// transient for the other (which would leave a window manager a loop), neither locks the other, a
// box finds its owner, and a click on a window that the two hold in turn finds no holder to bring
// forward.
TEST_F(Owners, DeclarationsThatComeBackOnThemselvesEndEveryChain) {
    Ping& ping = open<Ping>();
    Pong& pong = open<Pong>();
    for (const Form* w : {static_cast<const Form*>(&ping), static_cast<const Form*>(&pong)}) {
        EXPECT_EQ(transientParent(*w), nullptr);
        EXPECT_EQ(kind(*w), Qt::Window);
    }
    platform::lockOwner(ping);
    EXPECT_TRUE(pong.Enabled.get());
    boxes.allow("", platform::vbOK);
    platform::MsgBox("Corlan Wins!", platform::vbInformation);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().owner, &pong);
    {
        platform::detail::HandlerGuard asPing(&ping);
        platform::lockWindow(pong);
    }
    {
        platform::detail::HandlerGuard asPong(&pong);
        platform::lockWindow(ping);
    }
    platform::userActivate(ping);
    settle();
    EXPECT_EQ(platform::activeForm(), &pong);
}

}  // namespace
}  // namespace gp
