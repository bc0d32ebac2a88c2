/*
 * Tests the Timer control against a virtual clock: advance moves scheduler time forward and fires
 * the ticks that fall due. Clock holds a repeating 100 ms timer that starts stopped, and a 1 ms
 * one-shot that runs from the design and stops itself in its first tick. Both append their tick
 * time to the shared ticks log, the one-shot's negated so its entries stand apart. The fixture
 * lets the one-shot fire and then clears the log, so tests see only Timer1.
 */
#include "support/window_test.h"

#include "platform/services/scheduler.h"

#include <functional>

namespace gp {
namespace {

// A function-local static lets Clock's handlers, which cannot reach the fixture, share the log
// across window loads. Each test clears it.
std::vector<std::int64_t>& ticks() {
    static std::vector<std::int64_t> t;
    return t;
}

class Clock : public platform::Form {
public:
    Clock() {
        Timer1.Tick = [] { ticks().push_back(platform::scheduler::now()); };
        Timer2.Tick = [this] {
            ticks().push_back(-platform::scheduler::now());
            Timer2.Enabled = false;
        };
    }
    platform::Timer Timer1{*this, 100};
    // The constructor arguments set an interval of 1 and start the timer running. Its first tick
    // still comes 15 after the load, the shortest period.
    platform::Timer Timer2{*this, 1, true};  // runs from the design
};

class Timers : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ticks().clear();
        c = &open<Clock>();
        // Twenty is enough because the one-shot ticks 15 after the start.
        advance(20);  // the design-running one-shot has fired
        ticks().clear();
    }
    // Runs until the given virtual time.
    void until(std::int64_t t) { advance(int(t - platform::scheduler::now())); }
    Clock* c = nullptr;
};

TEST_F(Timers, EachRuleOfTheTimerControl) {
    struct Case {
        const char* rule;
        std::function<void(Clock&)> steps;
        std::vector<std::int64_t> expected;  // tick times, relative to the start of the case
    };
    const Case cases[] = {
        {"stopped from the design", [this](Clock&) { advance(500); }, {}},
        {"a started timer waits a full interval",
         [this](Clock& c) {
             c.Timer1.Enabled = true;
             advance(250);
         },
         {100, 200}},
        {"enabling a running timer leaves its rhythm",
         [this](Clock& c) {
             c.Timer1.Enabled = true;
             advance(50);
             // Re-enabling a running timer at 50 is no restart: it ticks at 100, and not again at
             // 150.
             c.Timer1.Enabled = true;
             advance(100);
         },
         {100}},
        {"enabling a stopped timer starts a full interval",
         [this](Clock& c) {
             c.Timer1.Enabled = true;
             advance(130);
             c.Timer1.Enabled = false;
             // Disabling and enabling at 130 restarts the count, so the next tick comes at 230
             // rather than 200.
             c.Timer1.Enabled = true;
             advance(100);
         },
         {100, 230}},
        {"a new interval restarts a running timer",
         [this](Clock& c) {
             c.Timer1.Enabled = true;
             advance(50);
             // Assigning an interval at 50, even the same 100, restarts a running timer. The tick
             // moves to 150, and advancing stops at 170 before the next one.
             c.Timer1.Interval = 100;
             advance(120);
         },
         {150}},
        {"a new interval leaves a stopped timer stopped",
         [this](Clock& c) {
             c.Timer1.Interval = 40;
             advance(200);
         },
         {}},
        {"an interval of 0 never ticks",
         [this](Clock& c) {
             c.Timer1.Interval = 0;
             c.Timer1.Enabled = true;
             advance(200);
         },
         {}},
        {"it ticks while its window is disabled",
         [this](Clock& c) {
             c.Enabled = false;
             c.Timer1.Enabled = true;
             advance(100);
             // The window is re-enabled so that the later cases run in an enabled window.
             c.Enabled = true;
         },
         {100}},
        {"a 1 ms step still waits the shortest period",
         [this](Clock& c) {
             // A 1 ms interval is raised to the 15 ms shortest period, giving ticks at 15 and 30
             // within 31.
             c.Timer1.Interval = 1;
             c.Timer1.Enabled = true;
             advance(31);
         },
         {15, 30}},
    };
    // Each case starts from Timer1 stopped at interval 100, so one case's settings cannot shift
    // the next. Expected times are offsets from the time read at that reset.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rule);
        ticks().clear();
        c->Timer1.Enabled = false;
        c->Timer1.Interval = 100;
        const std::int64_t start = platform::scheduler::now();
        k.steps(*c);
        std::vector<std::int64_t> relative;
        for (std::int64_t t : ticks()) relative.push_back(t - start);
        EXPECT_EQ(relative, k.expected);
    }
}

TEST_F(Timers, DesignRunningTimerTicksAfterTheLoadAndStopsItself) {
    platform::unload<Clock>();
    ticks().clear();
    const std::int64_t start = platform::scheduler::now();
    open<Clock>();
    EXPECT_TRUE(ticks().empty()) << "nothing ticks inside the load";
    advance(100);
    // A single negated entry at start + 15 shows the one-shot fired once, at the shortest period
    // after the load, and then disabled itself.
    EXPECT_EQ(ticks(), std::vector<std::int64_t>{-(start + 15)});
}

TEST_F(Timers, TimerDiesWithItsWindow) {
    c->Timer1.Enabled = true;
    // 150 ms of a 100 ms interval gives one tick, at 100. After Unload, no more ticks arrive
    // within the next 1000.
    advance(150);
    c->Unload();
    advance(1000);
    EXPECT_EQ(ticks().size(), 1u);
    EXPECT_FALSE(platform::window<Clock>().Timer1.Enabled) << "a fresh window has the design's timers";
}

TEST_F(Timers, TimerUnloadingItsWindowInItsOwnTickIsSafe) {
    // The handler unloads the window from within its own tick and then re-enables the timer. The
    // test expects no further tick and the window to stay unloaded.
    c->Timer1.Tick = [this] {
        ticks().push_back(platform::scheduler::now());
        c->Unload();
        c->Timer1.Enabled = true;
    };
    c->Timer1.Enabled = true;
    advance(500);
    EXPECT_EQ(ticks().size(), 1u);
    EXPECT_EQ(platform::loaded<Clock>(), nullptr);
}

}  // namespace
}  // namespace gp
