/*
 * Sets up window tests by writing "YES" to the setting common::switchfile names for game_, and
 * checks whether a control shows a file's picture.
 */
#include "support/game_window_test.h"

#include "common/settings.h"
#include "platform/files/files.h"

namespace gp {

void GameWindowTest::SetUp() {
    WindowTest::SetUp();
    platform::writeSetting(common::switchfile(game_), "YES");
}

bool GameWindowTest::showsFile(const platform::Control& c, std::string_view file) {
    const platform::Picture expected = platform::LoadPicture(file);
    // False when the file gives no picture or the control holds none; otherwise the two images
    // must compare equal.
    return expected && c.Picture.get() && c.Picture->image() == expected.image();
}

}  // namespace gp
