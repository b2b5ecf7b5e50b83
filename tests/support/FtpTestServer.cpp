/*
 * Starts a Python FTP server as a child process, reads its port from the first line of its output,
 * and stops it by closing its standard input, killing it if needed. Raw loopback sockets back
 * SilentTcpServer, which accepts connections but never speaks, and UnusedLocalPort.
 */
#include "tests/support/FtpTestServer.h"

#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Binding to port 0 lets the kernel choose a port, and getsockname reads it back; on any failure
// the socket is closed, -1 is returned and *port is left unchanged.
int ListeningSocket(int backlog, int* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, backlog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}
} // namespace

FtpTestServer::~FtpTestServer()
{
    Stop();
}

void FtpTestServer::Stop()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
    FProcess.closeWriteChannel(); // the server ends when its standard input closes
    // The server gets five seconds to end on its own before it is killed.
    if (!FProcess.waitForFinished(5000)) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
}

bool FtpTestServer::Start(const QString& root, const QString& user, const QString& password,
                          const QString& permissions)
{
    // The system's interpreter first: pyftpdlib comes as a Debian package.
    const QStringList interpreters = {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")};
    for (const QString& python : interpreters) {
        // A missing absolute path is skipped; the bare name is looked up through PATH.
        if (python.startsWith(QLatin1Char('/')) && !QFileInfo::exists(python))
            continue;
        FProcess.setProgram(python);
        FProcess.setArguments({QStringLiteral(FTP_TEST_SERVER), root, user, password, permissions});
        FProcess.start();
        if (!FProcess.waitForStarted(5000)) {
            FError = FProcess.errorString();
            continue;
        }
        // The first line is the port; a server that cannot start ends instead.
        bool ok = false;
        // Polls at most 150 times at 100 ms each, about 15 seconds, and stops early once a line
        // arrives or the process ends.
        for (int i = 0; i < 150 && !FProcess.canReadLine() && FProcess.state() == QProcess::Running; ++i)
            FProcess.waitForReadyRead(100);
        if (FProcess.canReadLine())
            FPort = FProcess.readLine().trimmed().toInt(&ok);
        // A line that is no number, or a port of 0, counts as failure: the server's stderr becomes
        // the error, the process is stopped, and the next interpreter is tried.
        if (ok && FPort > 0)
            return true;
        FError = QString::fromLocal8Bit(FProcess.readAllStandardError());
        Stop();
    }
    if (FError.isEmpty())
        FError = QStringLiteral("no python3 with pyftpdlib");
    return false;
}

SilentTcpServer::SilentTcpServer()
{
    // With a backlog of 8, the kernel completes up to eight handshakes without any accept call.
    FSocket = ListeningSocket(8, &FPort);
}

SilentTcpServer::~SilentTcpServer()
{
    if (FSocket >= 0)
        ::close(FSocket);
}

int UnusedLocalPort()
{
    int port = 0;
    const int fd = ListeningSocket(1, &port);
    // Closing the socket frees the port, but nothing stops another process from taking it before
    // the test uses it.
    if (fd >= 0)
        ::close(fd);
    return port;
}
