#pragma once

#include "platform/forms/form.h"

#include <string>
#include <vector>

// What game window tests need of the shell without linking it: a bare main window that the games
// lock, and a rules viewer that records the pages asked for.
namespace gp {

class mainstandin : public platform::Form {
public:
    mainstandin();
};

// While it lives, common's main window is the stand-in (when loaded: open it with the fixture's
// open<gp::mainstandin>()), rules requests are recorded here and faces shown small keep their index
// as the program has them; afterwards the hooks are empty.
// The user's name is "Guest" at its start and again at its end, as in a fresh run.
class CommonStandIns {
public:
    CommonStandIns();
    ~CommonStandIns();
    CommonStandIns(const CommonStandIns&) = delete;
    CommonStandIns& operator=(const CommonStandIns&) = delete;

    // The rules files asked for, such as "\Data\golf.html", in order.
    const std::vector<std::string>& rulesShown() const { return rules_; }

private:
    std::vector<std::string> rules_;
};

}  // namespace gp
