/*
 * Plays the WAV file named by FileName at each assignment, even of the same name, and stops
 * playing for an empty name.
 */
#include "platform/forms/media_player.h"

#include "platform/files/files.h"
#include "platform/forms/registry.h"

namespace platform {

MediaPlayer::MediaPlayer(Container&) {}

void MediaPlayer::propertyChanged(const void*) {
    if (FileName->empty()) {
        channel_.stop();
        return;
    }
    channel_.play(detail::filePath(FileName.get()));
}

}  // namespace platform
