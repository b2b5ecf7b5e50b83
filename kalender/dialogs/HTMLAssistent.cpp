/*
 * Validates the web page dialog's inputs, builds the message listing what is missing, settles the
 * page's file name and writes the page. The two checks return lists of German lines, which
 * MissingInputText joins below one heading. An empty list means the input is complete.
 * HTMLFileName decides the final name, OverwriteQuestion asks before an existing page is replaced,
 * and WriteHTMLSeite writes it.
 */
#include "kalender/dialogs/HTMLAssistent.h"

#include "platform/AtomicWrite.h"

#include <QFileInfo>

// With an empty list the result is the heading and its two line feeds alone, so callers show it
// only when the list is not empty.
QString MissingInputText(const QStringList& missing)
{
    QString text = QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n");
    for (const QString& line : missing)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList CreateInputMissing(const QString& title, const QString& subTitle, const QString& fileName)
{
    QStringList missing;
    // Trimming makes a text of blanks count as missing, like an empty one.
    if (title.trimmed().isEmpty())
        missing << QStringLiteral("Es wurde kein Titel angegeben!");
    if (subTitle.trimmed().isEmpty())
        missing << QStringLiteral("Es wurde kein Untertitel angegeben!");
    if (fileName.trimmed().isEmpty())
        missing << QStringLiteral("Es wurde keine Datei angegeben!");
    return missing;
}

QStringList UploadInputMissing(const QString& server, const QString& user, const QString& password)
{
    QStringList missing;
    if (server.trimmed().isEmpty())
        missing << QStringLiteral("Es wurde kein Server angegeben!");
    if (user.trimmed().isEmpty())
        missing << QStringLiteral("Es wurde kein Benutzer angegeben!");
    if (password.trimmed().isEmpty())
        missing << QStringLiteral("Es wurde kein Passwort angegeben!");
    return missing;
}

QString HTMLFileName(const QString& chosen)
{
    // Only the file name part is searched for a dot, so a dot in a folder name is never taken for
    // an extension: "web.d/plan" gives "web.d/plan.html".
    const QString name = QFileInfo(chosen).fileName();
    // The last dot decides: "plan.txt" gives the extension ".TXT", which is not in the accepted
    // text, so the result is "plan.txt.html".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? name.mid(dot).toUpper() : QString();
    // The accepted extensions are the ones that occur in ".HTM.HTML". A bare trailing dot is no
    // extension: "plan." becomes "plan.html", not a page without one.
    if (extension == QLatin1String("."))
        return chosen + QStringLiteral("html");
    // The empty check is needed because the empty text is contained in any text, so a name without
    // a dot would otherwise be accepted as it is.
    if (!extension.isEmpty() && QStringLiteral(".HTM.HTML").contains(extension))
        return chosen;
    return chosen + QStringLiteral(".html");
}

QString OverwriteQuestion(const QString& fileName)
{
    // Only the file's own name is quoted, without its folder.
    return QStringLiteral("Die Datei \"%1\" existiert bereits! Überschreiben?").arg(QFileInfo(fileName).fileName());
}

QString WriteHTMLSeite(const QString& fileName, const TermKal::THTMLSeiteDaten& daten, const QString& title,
                       const QString& subTitle)
{
    // The text of WriteFileAtomic is passed on unchanged, so its empty-on-success rule holds here
    // too.
    return WriteFileAtomic(fileName, TermKal::CreateHTMLSeite(daten, title, subTitle, TermKal::HTMLSeiteFooter()));
}
