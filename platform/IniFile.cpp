/*
 * Reads and rewrites INI settings and keeps every line it does not touch. The constructor decodes
 * the file, and Parse splits it into sections of key lines and verbatim text lines. The read
 * methods search those lines without regard to case, the write methods change or insert key lines,
 * and Save writes every line back as UTF-8 through a temporary file.
 */
#include "platform/IniFile.h"

#include "store/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
// Values must stay on one line; "\r\n" is replaced first, so "a\r\nb" becomes "a b" and not "a
// b".
QString SingleLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QString DecodeLine(QByteArrayView bytes)
{
    // A stateless decoder per line, so an error in one line cannot carry into the next.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromWin1252(bytes.data(), bytes.size()) : text;
}
} // namespace

QString TIniFile::DecodeFileText(const QByteArray& bytes)
{
    const auto isBom = [&bytes](char a, char b) { return bytes.size() >= 2 && bytes[0] == a && bytes[1] == b; };
    if (isBom('\xFF', '\xFE') || isBom('\xFE', '\xFF')) {
        QStringDecoder utf16(isBom('\xFF', '\xFE') ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        // The two BOM bytes are sliced off; UTF-16 files are decoded as a whole, not line by line.
        return QString(utf16(QByteArrayView(bytes).sliced(2)));
    }
    // One Windows-1252 line must not turn the UTF-8 lines around it into mojibake that would be
    // saved back for good: each line is decoded on its own.
    QString text;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // The '\n' itself is not in the slice and is added back only when it was there, so a file
        // without a final newline keeps none.
        text += DecodeLine(QByteArrayView(bytes).sliced(start, end - start));
        if (end < bytes.size())
            text += QLatin1Char('\n');
        start = end + 1;
    }
    // A UTF-8 BOM decodes to U+FEFF at the start of the text and is dropped.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

TIniFile::TIniFile(const QString& fileName) : FFileName(fileName)
{
    // The nameless first section holds any lines before the first header; Save writes it without a
    // header.
    FSections.push_back(Section{});
    const QFileInfo info(fileName);
    if (!info.exists())
        return;
    QFile file(fileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        FUnreadable = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        FUnreadable = true;
        return;
    }
    Parse(DecodeFileText(bytes));
}

void TIniFile::Parse(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final newline leaves an empty last element; without dropping it, each load and save would
    // add a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // "[ CONFIG ]" opens section "CONFIG"; a repeated header opens a second section of that
        // name.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            FSections.push_back(Section{trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        Line entry;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // "Database = /x" gives key "Database" and value " /x", with the value untrimmed;
        // comments, lines starting with '=' and lines with a blank key stay verbatim text.
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';')) && !line.left(eq).trimmed().isEmpty()) {
            entry.isKey = true;
            entry.key = line.left(eq).trimmed();
            entry.value = line.mid(eq + 1);
        } else {
            entry.text = line;
        }
        FSections.back().lines.push_back(entry);
    }
}

const TIniFile::Line* TIniFile::Find(const QString& section, const QString& key) const
{
    // The first matching key wins, searching sections of the same name in file order.
    for (const Section& s : FSections) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const Line& l : s.lines)
            if (l.isKey && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return &l;
    }
    return nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return Find(section, key) != nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const Line* l = Find(section, key);
    return l ? l->value : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const Line* l = Find(section, key);
    if (!l)
        return def;
    bool ok = false;
    // Surrounding blanks are ignored, so " 12 " reads 12; "12x" or an empty value gives def.
    const int value = l->value.trimmed().toInt(&ok, 10);
    return ok ? value : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString clean = SingleLine(value);
    Section* target = nullptr;
    for (Section& s : FSections) {
        // The nameless first section is never changed by a write; keys found there are only read.
        if (s.name.isEmpty() || s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (Line& l : s.lines)
            if (l.isKey && l.key.compare(key, Qt::CaseInsensitive) == 0) {
                l.value = clean;
                return;
            }
        // An existing key is changed in place; otherwise the key goes into the first section of
        // that name, or into a new section at the end.
        if (!target)
            target = &s;
    }
    if (!target) {
        FSections.push_back(Section{section, {}});
        target = &FSections.back();
    }
    Line entry;
    entry.isKey = true;
    entry.key = key;
    entry.value = clean;
    // New keys go after the section's last key, before trailing blank lines.
    auto pos = target->lines.end();
    // With lines "a=1", "", "" the loop stops after "a=1", so the new key lands at index 1;
    // comment lines are not passed over.
    while (pos != target->lines.begin() && !(pos - 1)->isKey && (pos - 1)->text.trimmed().isEmpty())
        --pos;
    target->lines.insert(pos, entry);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::Save() const
{
    QString text;
    // Line endings and encoding are not kept: every line is written back with '\n', as UTF-8.
    for (const Section& s : FSections) {
        if (!s.name.isEmpty())
            text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Line& l : s.lines)
            text += (l.isKey ? l.key + QLatin1Char('=') + l.value : l.text) + QLatin1Char('\n');
    }
    // A file that exists but could not be read is not replaced by what little was parsed.
    if (FUnreadable)
        return false;
    const bool isNew = !QFileInfo::exists(FFileName);
    QSaveFile file(FFileName);
    // Unbuffered: a short write (full disk, size limit) shows in write()'s count. Through the buffer
    // it went unnoticed and commit() replaced the file with the truncated copy.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Host and user name of the upload live here: other users of the machine need not read them.
    if (isNew && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray bytes = text.toUtf8();
    // A short count means not all the data went out; returning before commit() leaves the old file
    // in place.
    if (file.write(bytes) != bytes.size())
        return false;
    // commit() flushes, syncs and renames; on any failure the temporary file goes and the old
    // file stays as it was.
    return file.commit();
}
