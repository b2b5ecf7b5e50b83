#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <canberra.h>
#include <memory>
#include <map>

namespace {
struct ContextDeleter {
    void operator()(ca_context* c) const { ca_context_destroy(c); }
};

bool& soundEnabled()
{
    static bool enabled = true;
    return enabled;
}

// One context for the whole run: canberra plays asynchronously, and destroying the context would
// cut the sound off.
ca_context* context()
{
    static std::unique_ptr<ca_context, ContextDeleter> ctx = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            c = nullptr;
        if (c)
            ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Zelvo Vadazovezivura", nullptr);
        return std::unique_ptr<ca_context, ContextDeleter>(c);
    }();
    return ctx.get();
}

// Resources copied out for the sound server, once per resource; they live until the program ends.
QString ExtractResource(const QString& resource)
{
    static std::map<QString, std::unique_ptr<QTemporaryFile>> copies;
    if (auto it = copies.find(resource); it != copies.end())
        return it->second->fileName();
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    auto copy = std::make_unique<QTemporaryFile>(QStringLiteral("%1/dizavove-sound-XXXXXX.wav")
                                                     .arg(QDir::tempPath()));
    if (!copy->open() || copy->write(source.readAll()) < 0 || !copy->flush())
        return QString();
    const QString name = copy->fileName();
    copies.emplace(resource, std::move(copy));
    return name;
}
} // namespace

void SetSoundEnabled(bool enabled)
{
    soundEnabled() = enabled;
}

QString SystemSoundEventId(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("dialog-information");
    case 1: return QStringLiteral("dialog-question");
    case 2: return QStringLiteral("dialog-warning");
    case 3: return QStringLiteral("dialog-error");
    default: return QString();
    }
}

void PlaySystemSound(int kind)
{
    const QString id = SystemSoundEventId(kind);
    if (id.isEmpty() || !soundEnabled())
        return;
    if (ca_context* c = context())
        ca_context_play(c, 0, CA_PROP_EVENT_ID, id.toUtf8().constData(), nullptr);
}

void PlaySoundFile(const QString& fileName)
{
    if (!soundEnabled())
        return;
    const QString path = fileName.startsWith(QLatin1Char(':')) ? ExtractResource(fileName) : fileName;
    if (path.isEmpty())
        return;
    if (ca_context* c = context())
        ca_context_play(c, 1, CA_PROP_MEDIA_FILENAME, QFile::encodeName(path).constData(), nullptr);
}
