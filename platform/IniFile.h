#pragma once
// A small profile file in the classic format: "[SECTION]" lines, then "Key=Value" lines. Section and
// key names compare without regard to case, like the desktop's profile functions did. A value is
// everything after the first '=' of its line, blanks and quotes included. Lines the class does not
// understand (comments, blank lines) are kept as they are.
//
// Read line by line: a line that is valid UTF-8 is UTF-8, any other line Windows-1252 (files of the
// old version, or one edited with an old editor); a file with a UTF-16 byte-order mark is UTF-16.
// The file is always written as UTF-8. Nothing is written before Save().
#include <QString>
#include <QStringList>
#include <vector>

class TIniFile {
public:
    // Reads the file when it exists; a missing or unreadable file gives an empty profile.
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return FFileName; }
    // True when something exists under the name but could not be read (no read permission, a
    // folder in its place). Save() then refuses to replace it with what little this object holds.
    bool Unreadable() const { return FUnreadable; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A missing key or a value that is no decimal integer gives the default.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Read as an integer: every value but 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // A line break cannot live in a value of this format; it is written as a blank.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    // Writes the whole profile (atomically: the old file stays byte for byte if any write or the
    // final rename fails). A new file is private to the user (0600); an existing one keeps its mode.
    // False when the file could not be written, or was unreadable.
    bool Save() const;

    // Decoding rule of the file contents, open for tests.
    static QString DecodeFileText(const QByteArray& bytes);

private:
    struct Line {
        QString text;    // the line as read, for lines that are no key lines
        QString key;     // set for key lines
        QString value;
        bool isKey = false;
    };
    struct Section {
        QString name;    // empty for lines before the first section header
        std::vector<Line> lines;
    };

    const Line* Find(const QString& section, const QString& key) const;
    void Parse(const QString& text);

    QString FFileName;
    std::vector<Section> FSections;
    bool FUnreadable = false;
};
