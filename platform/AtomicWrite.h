#pragma once
#include <QByteArray>
#include <QString>

// Replaces the file's content as a whole: the bytes go to a temporary file beside it, which is then
// renamed over the target. A failed write leaves an existing file with its old bytes and no stray
// temporary file. Returns the empty text on success, otherwise a German message naming the file.
[[nodiscard]] QString WriteFileAtomic(const QString& fileName, const QByteArray& data);
