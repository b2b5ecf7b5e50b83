#include "platform/AtomicWrite.h"

#include <QDir>
#include <QSaveFile>

QString WriteFileAtomic(const QString& fileName, const QByteArray& data)
{
    QSaveFile file(fileName);
    // Never fall back to writing the target in place: that is exactly what must not happen.
    file.setDirectWriteFallback(false);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else if (file.write(data) != data.size()) {
        reason = file.errorString();
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = file.errorString();
    } else {
        return {};
    }
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden!\n%2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}
