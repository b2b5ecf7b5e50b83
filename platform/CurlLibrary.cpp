#include "platform/CurlLibrary.h"

#include <QLibrary>

namespace {

struct TLoaded {
    TCurlApi Api{};
    bool Ready = false;
    QString Error;
};

template <class Fn> bool Resolve(QLibrary& library, const char* name, Fn& target)
{
    target = reinterpret_cast<Fn>(library.resolve(name));
    return target != nullptr;
}

TLoaded Load()
{
    TLoaded loaded;
    // libcurl.so.4: the soname every libcurl 7 and 8 has; never unloaded.
    QLibrary library(QStringLiteral("curl"), 4);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        loaded.Error = QStringLiteral("Die Bibliothek libcurl konnte nicht geladen werden: %1").arg(library.errorString());
        return loaded;
    }
    TCurlApi& a = loaded.Api;
    const bool all = Resolve(library, "curl_global_init", a.global_init) &&
                     Resolve(library, "curl_easy_init", a.easy_init) &&
                     Resolve(library, "curl_easy_setopt", a.easy_setopt) &&
                     Resolve(library, "curl_easy_cleanup", a.easy_cleanup) &&
                     Resolve(library, "curl_easy_strerror", a.easy_strerror) &&
                     Resolve(library, "curl_free", a.free) &&
                     Resolve(library, "curl_multi_init", a.multi_init) &&
                     Resolve(library, "curl_multi_add_handle", a.multi_add_handle) &&
                     Resolve(library, "curl_multi_perform", a.multi_perform) &&
                     Resolve(library, "curl_multi_poll", a.multi_poll) &&
                     Resolve(library, "curl_multi_info_read", a.multi_info_read) &&
                     Resolve(library, "curl_multi_remove_handle", a.multi_remove_handle) &&
                     Resolve(library, "curl_multi_cleanup", a.multi_cleanup) &&
                     Resolve(library, "curl_url", a.url) && Resolve(library, "curl_url_set", a.url_set) &&
                     Resolve(library, "curl_url_get", a.url_get) &&
                     Resolve(library, "curl_url_cleanup", a.url_cleanup) &&
                     Resolve(library, "curl_url_strerror", a.url_strerror);
    if (!all) {
        loaded.Error = QStringLiteral("Die Bibliothek libcurl ist zu alt: %1").arg(library.errorString());
        return loaded;
    }
    if (a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.Error = QStringLiteral("Die Bibliothek libcurl ließ sich nicht einrichten.");
        return loaded;
    }
    loaded.Ready = true;
    return loaded;
}

} // namespace

const TCurlApi* CurlLibrary(QString& error)
{
    static const TLoaded loaded = Load();
    if (!loaded.Ready) {
        error = loaded.Error;
        return nullptr;
    }
    return &loaded.Api;
}
