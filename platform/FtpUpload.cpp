/*
 * Uploads one file with libcurl's multi interface, so the caller's wait callback can run between
 * polls. UploadUrl builds the URL without credentials, FtpUploadFile sets the options and drives
 * the transfer, and the read and header callbacks share one TUploadState through their user
 * pointer. Whether a 230 or 257 reply was seen decides if a failure counts as a login or a
 * transfer error. FtpResultMessage turns the status into German text.
 */
#include "platform/FtpUpload.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "platform/CurlLibrary.h"

#include <algorithm>
#include <memory>

namespace {

// Only called once the library is loaded.
const TCurlApi& Curl()
{
    // CurlLibrary has already succeeded once by the time this runs, so it returns the cached table
    // and the error text stays unused.
    QString unused;
    return *CurlLibrary(unused);
}

// These deleters let unique_ptr release each curl handle through the loaded table on every return
// path.
struct EasyDeleter {
    void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { Curl().multi_cleanup(multi); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};

// Everything the callbacks touch during one upload.
struct TUploadState {
    QFile* File = nullptr;
    bool LoggedIn = false;
};

// Read callback: returns the bytes read, where 0 at end of file ends the upload and a read error
// aborts the transfer.
size_t ReadLocal(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TUploadState*>(user);
    const qint64 n = state->File->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// Curl hands the FTP server's replies to the header function. A 230 reply ("logged in") or the reply
// to PWD, which curl only sends after the login, tells a failed login from a failed transfer.
size_t SeeReply(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TUploadState*>(user);
    const size_t n = size * count;
    // Replies shorter than three bytes cannot carry a code and are ignored; returning the full
    // length tells curl the data was taken.
    if (n >= 3) {
        const QByteArray code(buffer, 3);
        if (code == "230" || code == "257")
            state->LoggedIn = true;
    }
    return n;
}

long Seconds(int milliseconds)
{
    // Rounds up to whole seconds, at least one: 30000 gives 30, 1500 gives 2, 0 gives 1.
    return std::max(1L, (long(milliseconds) + 999) / 1000);
}

// The URL without any credentials: host, port and the encoded file name below the login folder.
QByteArray UploadUrl(const TFtpZugang& zugang, const QString& remoteName, QString& error)
{
    std::unique_ptr<CURLU, UrlDeleter> url(Curl().url());
    if (!url) {
        error = QString::fromUtf8(Curl().easy_strerror(CURLE_OUT_OF_MEMORY));
        return {};
    }
    const QByteArray host = zugang.Server.trimmed().toUtf8();
    const QByteArray port = QByteArray::number(FtpPort(zugang.Port));
    // A leading "/" only separates the path from the host: curl then stays in the login folder.
    const QByteArray path = "/" + remoteName.toUtf8();
    // Each part is set only while the previous call succeeded, so rc ends as the first error.
    CURLUcode rc = Curl().url_set(url.get(), CURLUPART_SCHEME, "ftp", 0);
    if (rc == CURLUE_OK)
        rc = Curl().url_set(url.get(), CURLUPART_HOST, host.constData(), 0);
    if (rc == CURLUE_OK)
        rc = Curl().url_set(url.get(), CURLUPART_PORT, port.constData(), 0);
    if (rc == CURLUE_OK)
        rc = Curl().url_set(url.get(), CURLUPART_PATH, path.constData(), CURLU_URLENCODE);
    char* text = nullptr;
    if (rc == CURLUE_OK)
        rc = Curl().url_get(url.get(), CURLUPART_URL, &text, 0);
    if (rc != CURLUE_OK) {
        error = QString::fromUtf8(Curl().url_strerror(rc));
        return {};
    }
    // The text is curl's allocation, so it is copied before curl_free releases it.
    QByteArray result(text);
    Curl().free(text);
    return result;
}

} // namespace

int FtpPort(const QString& text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // "8021" gives 8021; "0", "70000" and "abc" give the FTP default 21.
    return ok && port >= 1 && port <= 65535 ? port : 21;
}

TFtpResult FtpUploadFile(const QString& localFile, const TFtpZugang& zugang, const TFtpTimeouts& timeouts,
                         const std::function<void()>& whileWaiting)
{
    TFtpResult result;
    // CurlLibrary fills Detail with the reason when the library cannot be used.
    if (!CurlLibrary(result.Detail)) {
        result.Status = TFtpStatus::KeinInternet;
        return result;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(Curl().easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(Curl().multi_init());
    if (!easy || !multi) {
        result.Status = TFtpStatus::KeinInternet;
        return result;
    }

    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Status = TFtpStatus::HochladenFehler;
        result.Detail = file.errorString();
        return result;
    }

    QString urlError;
    // Only the name part of the local path becomes the remote name.
    const QByteArray url = UploadUrl(zugang, QFileInfo(localFile).fileName(), urlError);
    if (url.isEmpty()) {
        result.Status = TFtpStatus::AnmeldungFehler;
        result.Detail = urlError;
        return result;
    }
    const QByteArray user = zugang.Benutzer.toUtf8();
    const QByteArray password = zugang.Passwort.toUtf8();

    TUploadState state;
    state.File = &file;
    // Zeroed, so an empty first byte afterwards means curl wrote no text and the generic text for
    // the code is used instead.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = easy.get();
    Curl().easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    Curl().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    // Limits the handle to FTP; libcurl before 7.85 only knows the bit-mask option.
    Curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
#else
    Curl().easy_setopt(h, CURLOPT_PROTOCOLS, long(CURLPROTO_FTP));
#endif
    Curl().easy_setopt(h, CURLOPT_URL, url.constData());
    Curl().easy_setopt(h, CURLOPT_USERNAME, user.constData());
    Curl().easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    Curl().easy_setopt(h, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L); // binary: TYPE I
    Curl().easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L); // passive (EPSV, then PASV)
    Curl().easy_setopt(h, CURLOPT_READFUNCTION, ReadLocal);
    Curl().easy_setopt(h, CURLOPT_READDATA, &state);
    Curl().easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    Curl().easy_setopt(h, CURLOPT_HEADERFUNCTION, SeeReply);
    Curl().easy_setopt(h, CURLOPT_HEADERDATA, &state);
    Curl().easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeouts.Connect));
    // A server that connects and then never answers (before or after the login) is given up as well.
    Curl().easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, Seconds(std::min(timeouts.Connect, timeouts.Stall)));
    Curl().easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // A rate below one byte per second for Stall seconds aborts the transfer.
    Curl().easy_setopt(h, CURLOPT_LOW_SPEED_TIME, Seconds(timeouts.Stall));

    // Stays CURLE_FAILED_INIT when the handle cannot be added, which is then reported as a
    // failure.
    CURLcode code = CURLE_FAILED_INIT;
    if (Curl().multi_add_handle(multi.get(), h) == CURLM_OK) {
        // Ends through curl's own time-outs at the latest.
        int running = 1;
        while (running > 0) {
            if (Curl().multi_perform(multi.get(), &running) != CURLM_OK)
                break;
            if (running > 0) {
                // Waits up to 50 ms for socket activity before the callback runs, so the loop does
                // not spin.
                Curl().multi_poll(multi.get(), nullptr, 0, 50, nullptr);
                if (whileWaiting)
                    whileWaiting();
            }
        }
        int left = 0;
        // Drains all finished messages; only the DONE message of this handle sets the result.
        while (CURLMsg* msg = Curl().multi_info_read(multi.get(), &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == h)
                code = msg->data.result;
        }
        // Detached here, before the multi and easy handles are cleaned up when the unique_ptrs
        // leave scope.
        Curl().multi_remove_handle(multi.get(), h);
    }

    if (code == CURLE_OK) {
        result.Status = TFtpStatus::Hochgeladen;
        return result;
    }
    // A failure after a 230 or 257 reply counts as a transfer error; a failure before one counts
    // as a login error.
    result.Status = state.LoggedIn ? TFtpStatus::HochladenFehler : TFtpStatus::AnmeldungFehler;
    result.Detail = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(Curl().easy_strerror(code));
    return result;
}

QString FtpResultMessage(const TFtpResult& result, const QString& fileName)
{
    switch (result.Status) {
    case TFtpStatus::Hochgeladen:
        return QStringLiteral("Die HTML-Datei wurde erfolgreich hochgeladen!");
    case TFtpStatus::KeinInternet:
        if (!result.Detail.isEmpty())
            return QStringLiteral("Für das Hochladen ist eine Internet-Verbindung erforderlich!\r\n%1").arg(result.Detail);
        return QStringLiteral("Für das Hochladen ist eine Internet-Verbindung erforderlich!");
    case TFtpStatus::AnmeldungFehler:
        return QStringLiteral("Die Anmeldung ist fehlgeschlagen! Bitte überprüfen Sie die Angaben.");
    case TFtpStatus::HochladenFehler:
        // Falls through to the text after the switch, which names the file and gives curl's
        // detail.
        break;
    }
    return QStringLiteral("Fehler beim Hochladen der Datei \"%1\"!\r\n%2").arg(fileName, result.Detail);
}
