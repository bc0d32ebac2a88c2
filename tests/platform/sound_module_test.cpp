/*
 * Tests loading the sound module and using its function table. A good module loads and hands back
 * the same table on a second load, and its channels can be created, played, stopped and destroyed.
 * A missing file, a non-library, or a real library that is not a sound module each give null
 * twice, with one line of stderr.
 */
#include "platform/files/files.h"
#include "platform/services/sound_module.h"

#include <QtGlobal>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <fstream>

#include <gtest/gtest.h>

using namespace platform::detail;

TEST(SoundModule, LoadsOnceAndPlaysStopsAndEndsAChannelWithOrWithoutADevice) {
    const SoundModuleApi* api = loadSoundModule(GP_SOUND_MODULE_PATH);
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->version, kSoundModuleVersion);
    // Loading the same path again must return the very same table pointer.
    EXPECT_EQ(loadSoundModule(GP_SOUND_MODULE_PATH), api);

    void* channel = api->create();
    ASSERT_NE(channel, nullptr);
    const std::string flick = platform::resolve("\\Sounds\\flick.wav").string();
    api->play(channel, flick.c_str());
    api->play(channel, flick.c_str());  // replaces what was playing
    api->stop(channel);
    api->destroy(channel);
    void* unused = api->create();
    api->stop(unused);  // before any sound
    api->destroy(unused);
}

TEST(SoundModule, AnUnusableModuleIsSilenceSaidOnceOnStderr) {
    QTemporaryDir dir;
    const std::filesystem::path notALibrary = dir.filePath("text.so").toStdString();
    std::ofstream(notALibrary) << "not a library";
    Dl_info qtCore{};
    // dladdr on qVersion yields the path of the loaded Qt Core library: a real shared library that
    // is no sound module.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &qtCore), 0);
    const std::filesystem::path cases[] = {dir.filePath("missing.so").toStdString(), notALibrary,
                                           qtCore.dli_fname};
    for (const auto& file : cases) {
        SCOPED_TRACE(file.string());
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadSoundModule(file), nullptr);
        // The second failed load must add nothing to stderr, so the single newline check below
        // proves the message is said once.
        EXPECT_EQ(loadSoundModule(file), nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        // A find result of 0 means the captured text begins with this prefix.
        EXPECT_EQ(said.find("No sound: the sound module " + file.string()), 0u) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
}
