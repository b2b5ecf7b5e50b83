#pragma once
// Puts one local file onto an FTP server through libcurl: passive mode, binary, into the folder the
// login ends in, under the local file's name. User and password travel as options of their own,
// never inside a URL; proxies of the environment apply as curl applies them.
#include <QString>

#include <functional>

struct TFtpZugang {
    QString Server;
    QString Port; // as typed; see FtpPort
    QString Benutzer;
    QString Passwort;
};

// Milliseconds. An unreachable or silent server fails within `Connect`; a transfer or a reply that
// stalls for `Stall` is given up.
struct TFtpTimeouts {
    int Connect = 30000;
    int Stall = 30000;
};

enum class TFtpStatus {
    Hochgeladen,      // the file arrived
    KeinInternet,     // the FTP client could not be set up at all
    AnmeldungFehler,  // name not resolved, connection refused, login denied, no answer while connecting
    HochladenFehler,  // logged in, but the transfer was refused or broke
};

struct TFtpResult {
    TFtpStatus Status = TFtpStatus::KeinInternet;
    QString Detail; // curl's (or the file system's) text for what went wrong
};

// The port a typed text stands for: a whole number from 1 to 65535, otherwise 21.
int FtpPort(const QString& text);

// Blocks until the upload ended, calling `whileWaiting` about every 50 ms (the window uses it to
// keep repainting). The file's name part is the remote name.
TFtpResult FtpUploadFile(const QString& localFile, const TFtpZugang& zugang, const TFtpTimeouts& timeouts = {},
                         const std::function<void()>& whileWaiting = {});

// The German text of a result; `fileName` is the name part shown in the upload error.
QString FtpResultMessage(const TFtpResult& result, const QString& fileName);
