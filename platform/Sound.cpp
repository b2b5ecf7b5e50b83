#include "platform/Sound.h"

#include <QDir>
#include <QFile>

#include "platform/LazyLibrary.h"

#include <canberra.h>
#include <memory>
#include <map>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// The sound library, loaded when the first sound plays: most runs (the command-line modes, a
// reminder list) play none.
struct TCanberraApi {
    decltype(&::ca_context_create) context_create = nullptr;
    decltype(&::ca_context_destroy) context_destroy = nullptr;
    decltype(&::ca_context_change_props) context_change_props = nullptr;
    decltype(&::ca_context_play) context_play = nullptr;
};

const TCanberraApi* Canberra()
{
    static const std::unique_ptr<TCanberraApi> api = []() -> std::unique_ptr<TCanberraApi> {
        QLibrary library(QStringLiteral("canberra"), 0);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load())
            return nullptr;
        auto a = std::make_unique<TCanberraApi>();
        if (!ResolveInto(library, "ca_context_create", a->context_create) ||
            !ResolveInto(library, "ca_context_destroy", a->context_destroy) ||
            !ResolveInto(library, "ca_context_change_props", a->context_change_props) ||
            !ResolveInto(library, "ca_context_play", a->context_play))
            return nullptr;
        return a;
    }();
    return api.get();
}

struct ContextDeleter {
    void operator()(ca_context* c) const { Canberra()->context_destroy(c); }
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
        // Without the library the program stays silent, as without a sound system.
        const TCanberraApi* api = Canberra();
        ca_context* c = nullptr;
        if (!api || api->context_create(&c) != CA_SUCCESS)
            c = nullptr;
        if (c)
            api->context_change_props(c, CA_PROP_APPLICATION_NAME, "Zelvo Vadazovezivura", nullptr);
        return std::unique_ptr<ca_context, ContextDeleter>(c);
    }();
    return ctx.get();
}

// Resources handed to the sound library as a file in memory, once per resource. It has no name in
// any folder, so no way out of the program (SIGTERM, SIGHUP, a crash) can leave a copy behind.
QString ExtractResource(const QString& resource)
{
    static std::map<QString, int> copies; // open for the whole run
    if (auto it = copies.find(resource); it != copies.end())
        return QStringLiteral("/proc/self/fd/%1").arg(it->second);
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = source.readAll();
    const int fd = ::memfd_create("dizavove-sound", MFD_CLOEXEC);
    if (fd < 0)
        return QString();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return QString();
        }
        done += n;
    }
    copies.emplace(resource, fd);
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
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
        Canberra()->context_play(c, 0, CA_PROP_EVENT_ID, id.toUtf8().constData(), nullptr);
}

QString SoundFilePath(const QString& fileName)
{
    return fileName.startsWith(QLatin1Char(':')) ? ExtractResource(fileName) : fileName;
}

void PlaySoundFile(const QString& fileName)
{
    if (!soundEnabled())
        return;
    const QString path = SoundFilePath(fileName);
    if (path.isEmpty())
        return;
    if (ca_context* c = context())
        Canberra()->context_play(c, 1, CA_PROP_MEDIA_FILENAME, QFile::encodeName(path).constData(), nullptr);
}
