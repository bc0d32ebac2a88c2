#include "common/support/standins.h"

#include "common/faces.h"
#include "common/mainwindow.h"
#include "common/playername.h"
#include "common/rules.h"

namespace gp {

mainstandin::mainstandin() { Caption = "Tolvane Game Pack v 1.0"; }

CommonStandIns::CommonStandIns() {
    common::setmainwindow([] { return static_cast<platform::Form*>(platform::loaded<mainstandin>()); });
    common::setplayername(common::kGuest);
    common::setrulesviewer([this](const std::string& file) { rules_.push_back(file); });
    common::keepindicesreadable();
}

CommonStandIns::~CommonStandIns() {
    common::setmainwindow({});
    common::setrulesviewer({});
    platform::setPictureAtSize({});
    common::setplayername(common::kGuest);
}

}  // namespace gp
