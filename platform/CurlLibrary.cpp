/*
 * Loads libcurl by its soname at run time, resolves every function the uploader calls into a table
 * of pointers and initialises the library once. The outcome, success or failure, is kept for the
 * rest of the process.
 */
#include "platform/CurlLibrary.h"

#include "platform/LazyLibrary.h"

namespace {

// The outcome of the one load: Api is filled only as far as resolving got, and Ready is set only
// after global_init succeeded.
struct TLoaded {
    TCurlApi Api{};
    bool Ready = false;
    QString Error;
};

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
    // The && chain stops at the first symbol that cannot be resolved, so a library lacking any one
    // of these functions is refused as a whole.
    const bool all = ResolveInto(library, "curl_global_init", a.global_init) &&
                     ResolveInto(library, "curl_easy_init", a.easy_init) &&
                     ResolveInto(library, "curl_easy_setopt", a.easy_setopt) &&
                     ResolveInto(library, "curl_easy_cleanup", a.easy_cleanup) &&
                     ResolveInto(library, "curl_easy_strerror", a.easy_strerror) &&
                     ResolveInto(library, "curl_free", a.free) &&
                     ResolveInto(library, "curl_multi_init", a.multi_init) &&
                     ResolveInto(library, "curl_multi_add_handle", a.multi_add_handle) &&
                     ResolveInto(library, "curl_multi_perform", a.multi_perform) &&
                     ResolveInto(library, "curl_multi_poll", a.multi_poll) &&
                     ResolveInto(library, "curl_multi_info_read", a.multi_info_read) &&
                     ResolveInto(library, "curl_multi_remove_handle", a.multi_remove_handle) &&
                     ResolveInto(library, "curl_multi_cleanup", a.multi_cleanup) &&
                     ResolveInto(library, "curl_url", a.url) && ResolveInto(library, "curl_url_set", a.url_set) &&
                     ResolveInto(library, "curl_url_get", a.url_get) &&
                     ResolveInto(library, "curl_url_cleanup", a.url_cleanup) &&
                     ResolveInto(library, "curl_url_strerror", a.url_strerror);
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
    // A function-local static runs Load() on the first call only; a failed load is not retried,
    // and every later call gets the same error text.
    static const TLoaded loaded = Load();
    if (!loaded.Ready) {
        error = loaded.Error;
        return nullptr;
    }
    // The table lives in the static, so the pointer stays valid until the process ends.
    return &loaded.Api;
}
