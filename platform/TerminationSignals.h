#pragma once
// SIGTERM (a desktop logout, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal
// closed) end the program the orderly way instead of killing it: the signal is only noted in its handler and reaches the event loop
// through a self-pipe, where the program's own end runs (settings written, files closed). A second
// signal of the same kind kills at once, so a program that hangs can still be stopped.
#include <QObject>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per process. Without a pipe the signals keep their default.
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

    // True once a signal has asked the program to end.
    bool Requested() const { return FRequested; }

signals:
    // Emitted on the GUI thread, once per signal received.
    void TerminationRequested(int signalNumber);

private:
    void ReadPipe();

    QSocketNotifier* FNotifier = nullptr;
    bool FRequested = false;
};
