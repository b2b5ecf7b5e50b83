#pragma once
// The one error type of the database layer. Its message is English, as the layer has always said it:
// short text, ".", CR, "Error [code]: description.", CR, "\"sql\": engine message".
#include <QByteArray>
#include <QString>
#include <exception>

class ESQLiteException : public std::exception {
public:
    // A message of the layer itself (result code 0).
    explicit ESQLiteException(const QString& message);
    ESQLiteException(const QString& message, int errorCode);

    // Builds the full message form; with errorCode 0 the message is just the short text.
    static ESQLiteException FromEngine(const QString& shortText, int errorCode, const QString& sql,
                                       const QString& engineMessage);

    const QString& Message() const noexcept { return FMessage; }
    // The engine's result code, 0 for errors of the layer itself.
    int ErrorCode() const noexcept { return FErrorCode; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
    int FErrorCode = 0;
};

// Short English description of an engine result code ("The database file is locked" for 5).
QString SQLiteErrorStr(int errorCode);

// True when the engine gave up waiting for a lock that another connection (another program) holds.
bool IsDatabaseBusy(const ESQLiteException& e);
// German message for that case: the file is in use by another program, try again.
QString DatabaseInUseMessage(const QString& fileName);
