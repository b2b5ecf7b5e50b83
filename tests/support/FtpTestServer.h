#pragma once
// Servers on 127.0.0.1 for the upload tests. Both end with their object, whatever the test did.
#include <QProcess>
#include <QString>

// A real FTP server (pyftpdlib in a child process) for one user whose login folder is `root`.
class FtpTestServer {
public:
    FtpTestServer() = default;
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;
    ~FtpTestServer();

    // Permissions as pyftpdlib spells them: "elradfmw" may store files, "elr" may not. Waits at most
    // 15 seconds for the server; on failure `Error()` says why.
    bool Start(const QString& root, const QString& user, const QString& password, const QString& permissions);
    int Port() const { return FPort; }
    QString Error() const { return FError; }

private:
    void Stop();
    QProcess FProcess;
    int FPort = 0;
    QString FError;
};

// Accepts TCP connections (the kernel does, from the listen queue) and never says a word: an FTP
// server that hangs before its greeting.
class SilentTcpServer {
public:
    SilentTcpServer();
    SilentTcpServer(const SilentTcpServer&) = delete;
    SilentTcpServer& operator=(const SilentTcpServer&) = delete;
    ~SilentTcpServer();
    int Port() const { return FPort; }

private:
    int FSocket = -1;
    int FPort = 0;
};

// A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
int UnusedLocalPort();
