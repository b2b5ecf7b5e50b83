#pragma once
// Sounds through libcanberra and the freedesktop sound theme. Where there is no sound device (or no
// sound server) the calls stay silent; they never fail and never block the caller.
#include <QString>

// Sound kinds of the message boxes: 0 information, 1 question, 2 warning, 3 error.
// Any other kind plays nothing.
void PlaySystemSound(int kind);

// The sound-theme event of a kind ("dialog-information" ...), empty for kinds that play nothing.
QString SystemSoundEventId(int kind);

// Plays a WAV file once, asynchronously. A Qt resource path (":/...") is copied to a file in memory
// first (see SoundFilePath), because the sound library reads files by name.
void PlaySoundFile(const QString& fileName);

// The name the sound library gets for a file: the file itself, or for a resource a name under
// /proc/self/fd of a copy in memory that vanishes with the process, however it ends.
QString SoundFilePath(const QString& fileName);

// Switches every sound off (or on again); non-interactive runs and tests keep quiet this way.
void SetSoundEnabled(bool enabled);
