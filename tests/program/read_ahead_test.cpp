#include "program_test.h"

#include "support/bad_files.h"

#include "core/cards.h"
#include "games/hearts/hearts.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/when_shown.h"

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// The card faces are read while the main window waits for the user. What a game then shows and says
// of a face file is what it would without that: a face missing or damaged at start-up is said when a
// game first loads it, and a face changed after start-up shows as it is then.
namespace {

using gp::Damage;

class ReadAhead : public ProgramTest {
protected:
    // What the program says from its start until the work left for after the main window's first
    // sight is done.
    std::string startUpSaying() {
        testing::internal::CaptureStderr();
        startProgram();
        while (platform::shownWorkWaits()) settle();
        return testing::internal::GetCapturedStderr();
    }
};

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(ReadAhead, AGameShowsAndSaysOfAFaceFileWhatTheFileIsWhenTheGameLoadsIt) {
    const std::string ace = core::facefile(1);
    const std::string king = core::facefile(13);
    const auto damage = [&](Damage d) { return [&, d] { gp::damageFile(platform::resolve(ace), d, ""); }; };
    const auto becomeKing = [&] { put(platform::resolve(ace), bytesOf(platform::resolve(king))); };
    const struct {
        const char* what;
        std::function<void()> atStart, afterStart;
        const char* shows;  // the face file whose picture the game shows, or none
    } cases[] = {
        {"good", {}, {}, "ace"},
        {"missing", damage(Damage::Missing), {}, nullptr},
        {"no picture", damage(Damage::Garbage), {}, nullptr},
        {"a folder", damage(Damage::Folder), {}, nullptr},
        {"damaged after start-up", {}, damage(Damage::Garbage), nullptr},
        {"removed after start-up", {}, damage(Damage::Missing), nullptr},
        {"mended after start-up", damage(Damage::Garbage), becomeKing, "king"},
        {"another picture after start-up", {}, becomeKing, "king"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const std::string aceBytes = bytesOf(platform::resolve(ace));
        if (c.atStart) c.atStart();
        EXPECT_EQ(gp::linesNaming(startUpSaying(), "acespades.gif"), 0) << "nothing is said before a game loads it";
        if (c.afterStart) c.afterStart();

        testing::internal::CaptureStderr();
        const hearts& game = this->game<hearts>();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(gp::linesNaming(said, "acespades.gif"), c.shows ? 0 : 1) << said;
        const platform::Picture shown = game.Image1[0].Picture.get();
        ASSERT_EQ(bool(shown), c.shows != nullptr);
        if (c.shows) {
            const std::string expected = std::string(c.shows) == "ace" ? aceBytes : bytesOf(platform::resolve(king));
            EXPECT_EQ(shown.image(), platform::Picture(QImage::fromData(QByteArray::fromStdString(expected))).image());
        }
    }
}

}  // namespace
