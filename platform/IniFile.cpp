#include "platform/IniFile.h"

#include "store/Win1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
QString SingleLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}
} // namespace

QString TIniFile::DecodeFileText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return FromWin1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

TIniFile::TIniFile(const QString& fileName) : FFileName(fileName)
{
    FSections.push_back(Section{});
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        Parse(DecodeFileText(file.readAll()));
}

void TIniFile::Parse(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            FSections.push_back(Section{trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        Line entry;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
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
        if (s.name.isEmpty() || s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (Line& l : s.lines)
            if (l.isKey && l.key.compare(key, Qt::CaseInsensitive) == 0) {
                l.value = clean;
                return;
            }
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
    for (const Section& s : FSections) {
        if (!s.name.isEmpty())
            text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Line& l : s.lines)
            text += (l.isKey ? l.key + QLatin1Char('=') + l.value : l.text) + QLatin1Char('\n');
    }
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
