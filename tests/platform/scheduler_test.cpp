/*
 * Tests the timer scheduler on its virtual clock, where only advance moves time and runs whatever
 * falls due. The fixture switches the virtual clock on before each test, and each timer it makes
 * logs "name@time" on every tick before running an optional step. Ticks due at the same moment run
 * in start order. Hold and release defer ticks, and a box opened through the box hook holds them
 * too. TearDown destroys every timer the test made, so none keeps ticking into the next test.
 */
#include "platform/forms/boxes.h"
#include "platform/services/scheduler.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sch = platform::scheduler;
using Ticks = std::vector<std::string>;

class Scheduler : public ::testing::Test {
protected:
    void SetUp() override { sch::useVirtualClock(true); }
    // The box hook is cleared as well, since one test installs a hook that advances the clock.
    void TearDown() override {
        for (sch::TimerId id : made) sch::destroy(id);
        platform::setBoxHook({});
        sch::useVirtualClock(false);
    }
    // A timer that logs "name@time" on each tick, then takes its step.
    sch::TimerId timer(const std::string& name, std::function<void()> step = {}) {
        // The stamp comes from sch::now() at the moment the tick runs, so a tick run late shows
        // the late time.
        const sch::TimerId id = sch::create([this, name, step] {
            ticks.push_back(name + "@" + std::to_string(sch::now()));
            if (step) step();
        });
        made.push_back(id);
        return id;
    }
    // A step that acts on its timer's first tick only.
    static std::function<void()> once(std::function<void()> action) {
        // The flag lives in the closure, so each copy of the step has its own first tick.
        return [action, done = false]() mutable {
            if (done) return;
            done = true;
            action();
        };
    }
    Ticks ticks;
    std::vector<sch::TimerId> made;
};

TEST_F(Scheduler, FirstTickComesAFullIntervalAfterTheStart) {
    const auto a = timer("a");
    sch::advance(40);
    sch::start(a, 100);
    EXPECT_TRUE(sch::running(a));
    sch::advance(99);
    EXPECT_TRUE(ticks.empty());
    sch::advance(1);
    EXPECT_EQ(ticks, Ticks{"a@140"});
}

TEST_F(Scheduler, PeriodIsNeverShorterThan15Ms) {
    // Any interval under 15, zero and negatives included, is raised to 15. For example, start with
    // 1 at time t and the first tick comes at t+15.
    const std::pair<int, int> cases[] = {{1, 15}, {0, 15}, {-5, 15}, {14, 15}, {15, 15}, {16, 16}, {250, 250}};
    for (const auto& [interval, period] : cases) {
        SCOPED_TRACE(interval);
        const auto id = timer("t");
        ticks.clear();
        // Read before start, because now() keeps growing from one case to the next.
        const std::string expected = "t@" + std::to_string(sch::now() + period);
        sch::start(id, interval);
        sch::advance(period - 1);
        EXPECT_TRUE(ticks.empty());
        sch::advance(1);
        EXPECT_EQ(ticks, Ticks{expected});
        sch::destroy(id);
    }
}

TEST_F(Scheduler, RepeatingTimersKeepTheirRhythmAndTiesRunInStartOrder) {
    const auto a = timer("a");
    const auto b = timer("b");
    sch::start(a, 100);
    sch::start(b, 40);
    sch::advance(250);
    // At 200 both are due, and a was started first, so a@200 comes before b@200.
    EXPECT_EQ(ticks, (Ticks{"b@40", "b@80", "a@100", "b@120", "b@160", "a@200", "b@200", "b@240"}));
}

TEST_F(Scheduler, StartOrderNotCreationOrderBreaksTies) {
    const auto x = timer("x");
    const auto y = timer("y");
    sch::start(y, 50);
    sch::start(x, 50);
    sch::advance(50);
    EXPECT_EQ(ticks, (Ticks{"y@50", "x@50"}));
}

TEST_F(Scheduler, EnablingAStoppedTimerStartsAFullInterval) {
    const auto a = timer("a");
    sch::start(a, 100);
    sch::advance(60);
    sch::stop(a);
    EXPECT_FALSE(sch::running(a));
    sch::advance(100);
    EXPECT_TRUE(ticks.empty());
    sch::start(a, 100);
    sch::advance(100);
    EXPECT_EQ(ticks, Ticks{"a@260"});
}

TEST_F(Scheduler, AnyTimerRunningIsSeenUntilTheLastStops) {
    ASSERT_FALSE(sch::anyRunning());
    const auto a = timer("a");
    const auto b = timer("b");
    EXPECT_FALSE(sch::anyRunning()) << "made, not started";
    sch::start(a, 100);
    sch::start(b, 100);
    sch::stop(a);
    EXPECT_TRUE(sch::anyRunning());
    sch::destroy(b);
    EXPECT_FALSE(sch::anyRunning());
}

TEST_F(Scheduler, RestartingARunningTimerRestartsItsCountdown) {
    const auto a = timer("a");
    sch::start(a, 100);
    sch::advance(60);
    sch::start(a, 100);
    sch::advance(150);
    EXPECT_EQ(ticks, Ticks{"a@160"});
}

// Holds nest: the first release leaves the scheduler held. Every tick that fell due, a's at 100 to
// 400 and b's every 30, collapses to one tick each at 400. b then keeps its old rhythm, 420 = 14 ×
// 30.
TEST_F(Scheduler, HeldTimersTickOnceAfterTheLastReleaseInStartOrder) {
    const auto a = timer("a");
    const auto b = timer("b");
    sch::start(a, 100);
    sch::start(b, 30);
    sch::hold();
    sch::hold();
    sch::advance(350);
    sch::release();
    EXPECT_TRUE(sch::held());
    sch::advance(50);
    EXPECT_TRUE(ticks.empty());
    sch::release();
    EXPECT_FALSE(sch::held());
    // A zero advance lets the deferred ticks run without moving the clock.
    sch::advance(0);
    EXPECT_EQ(ticks, (Ticks{"a@400", "b@400"}));
    sch::advance(30);
    EXPECT_EQ(ticks, (Ticks{"a@400", "b@400", "b@420"}));
}

// While the box is open inside a's tick, 500 ms pass held. Once it closes, a and b each tick once
// at 600, a first by start order, and b carries on at 640 = 16 × 40.
TEST_F(Scheduler, ABoxOpenedByATickHoldsEveryTimerUntilItCloses) {
    std::vector<bool> heldWhileOpen;
    platform::setBoxHook([&](const platform::BoxRequest&) {
        heldWhileOpen.push_back(sch::held());
        sch::advance(500);  // the user takes half a second to answer
        return platform::BoxReply{platform::vbYes, {}};
    });
    const auto a = timer("a", once([] { platform::MsgBox("You Win! Play again?", 68, "Keep Playing?"); }));
    const auto b = timer("b");
    sch::start(a, 100);
    sch::start(b, 40);
    sch::advance(100);
    EXPECT_EQ(ticks, (Ticks{"b@40", "b@80", "a@100"}));
    EXPECT_EQ(heldWhileOpen, std::vector<bool>{true});
    EXPECT_FALSE(sch::held());
    sch::advance(40);
    EXPECT_EQ(ticks, (Ticks{"b@40", "b@80", "a@100", "a@600", "b@600", "b@640"}));
}

// During a's nested 200 ms, b ticks at 60 to 240, but a's own due times at 100, 150 and 200 do not
// re-enter it. They come out as one a@250 once the nested stretch ends at 250.
TEST_F(Scheduler, NoHandlerIsReenteredByItsOwnTimer) {
    // The first tick of a runs a nested stretch of time, as a handler waiting in a loop would.
    const auto a = timer("a", once([] { sch::advance(200); }));
    const auto b = timer("b");
    sch::start(a, 50);
    sch::start(b, 60);
    sch::advance(50);
    EXPECT_EQ(ticks, (Ticks{"a@50", "b@60", "b@120", "b@180", "b@240"}));
    sch::advance(50);
    EXPECT_EQ(ticks, (Ticks{"a@50", "b@60", "b@120", "b@180", "b@240", "a@250", "a@300", "b@300"}));
}

TEST_F(Scheduler, StoppingStartingAndDestroyingInsideATickIsSafe) {
    // a and b fall due together at 50 (a started first); a's first tick changes one of them.
    struct Case {
        const char* what;
        std::function<void(sch::TimerId a, sch::TimerId b)> change;
        Ticks expected;
        bool aRuns, bRuns;
    };
    // "a restarts b" moves b's due time from 50 to 100, so b@50 never happens. "a restarts itself
    // slower" puts a's next tick at 130, past the 120 advanced.
    const Case cases[] = {
        {"a destroys itself", [](auto a, auto) { sch::destroy(a); }, {"a@50", "b@50", "b@100"}, false, true},
        {"a destroys b", [](auto, auto b) { sch::destroy(b); }, {"a@50", "a@100"}, true, false},
        {"a stops itself", [](auto a, auto) { sch::stop(a); }, {"a@50", "b@50", "b@100"}, false, true},
        {"a stops b", [](auto, auto b) { sch::stop(b); }, {"a@50", "a@100"}, true, false},
        {"a restarts b", [](auto, auto b) { sch::start(b, 50); }, {"a@50", "a@100", "b@100"}, true, true},
        {"a restarts itself slower", [](auto a, auto) { sch::start(a, 80); }, {"a@50", "b@50", "b@100"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting the clock per case makes every case count from 0.
        sch::useVirtualClock(true);
        ticks.clear();
        // Both are declared first because a's step captures them by reference and b gets its id
        // only after a's closure exists.
        sch::TimerId a = 0, b = 0;
        a = timer("a", once([&] { c.change(a, b); }));
        b = timer("b");
        sch::start(a, 50);
        sch::start(b, 50);
        sch::advance(120);
        EXPECT_EQ(ticks, c.expected);
        EXPECT_EQ(sch::running(a), c.aRuns);
        EXPECT_EQ(sch::running(b), c.bRuns);
        sch::destroy(a);
        sch::destroy(b);
    }
}

TEST_F(Scheduler, ATimerStartedByATickTicksInTheSameAdvance) {
    sch::TimerId c = 0;
    c = timer("c");
    // Interval 1 becomes 15 from a's tick at 50, so c ticks at 65, 80 and 95 before a's next tick
    // at 100.
    const auto a = timer("a", once([&] { sch::start(c, 1); }));
    sch::start(a, 50);
    sch::advance(100);
    EXPECT_EQ(ticks, (Ticks{"a@50", "c@65", "c@80", "c@95", "a@100"}));
}

// a fell due while held and is destroyed before the release, so its pending tick is dropped.
// Starting the destroyed id afterwards leaves it not running.
TEST_F(Scheduler, ADestroyedTimerNeverTicksNotEvenOneThatFellDue) {
    const auto a = timer("a");
    sch::start(a, 50);
    sch::hold();
    sch::advance(100);
    sch::destroy(a);
    sch::release();
    sch::advance(100);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(sch::running(a));
    sch::start(a, 50);
    EXPECT_FALSE(sch::running(a));
}

// The queued call posted inside a's tick runs between a@50 and b@50, though both ticks are due at
// the same moment.
TEST_F(Scheduler, EventsPostedByATickAreDeliveredBeforeTheNextTick) {
    const auto a = timer("a", once([this] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { ticks.push_back("posted"); },
                                  Qt::QueuedConnection);
    }));
    const auto b = timer("b");
    sch::start(a, 50);
    sch::start(b, 50);
    sch::advance(50);
    EXPECT_EQ(ticks, (Ticks{"a@50", "posted", "b@50"}));
}

// Due at 100 and 30 ms in, the reset brings now() to 0 and the tick lands at 70, still 70 ms away.
TEST_F(Scheduler, ResettingTheVirtualClockKeepsPendingTicksTheSameDistanceAway) {
    const auto a = timer("a");
    sch::start(a, 100);
    sch::advance(30);
    sch::useVirtualClock(true);
    EXPECT_EQ(sch::now(), 0);
    sch::advance(69);
    EXPECT_TRUE(ticks.empty());
    sch::advance(1);
    EXPECT_EQ(ticks, Ticks{"a@70"});
}
