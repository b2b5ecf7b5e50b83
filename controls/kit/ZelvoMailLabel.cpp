/*
 * Keeps a mail address, shows it without its "mailto:" prefix and opens it as a mailto URL when
 * clicked.
 */
#include "controls/kit/ZelvoMailLabel.h"

#include <QUrl>

namespace {
const QString MailTo = QStringLiteral("mailto:");
}

QString TZelvoMailLabel::MakerMailAdress()
{
    return QStringLiteral("mailto:info@brenwik.de");
}

TZelvoMailLabel::TZelvoMailLabel(QWidget* parent) : TZelvoLinkLabel(parent)
{
    SetMailAdress(MakerMailAdress());
    setToolTip(QStringLiteral("Nachricht an Brenwik..."));
}

void TZelvoMailLabel::SetMailAdress(const QString& address)
{
    FMailAdress = address;
    QString shown = address;
    // The prefix test ignores case, so "MAILTO:x" shows as "x".
    if (shown.startsWith(MailTo, Qt::CaseInsensitive))
        shown.remove(0, MailTo.size());
    setText(shown);
}

void TZelvoMailLabel::OpenTarget()
{
    QString address = FMailAdress;
    // An address stored without the prefix gets it here, so either form opens; an invalid URL
    // opens nothing.
    if (!address.startsWith(MailTo, Qt::CaseInsensitive))
        address.prepend(MailTo);
    const QUrl url(address);
    if (url.isValid())
        OpenUrlWithDesktop(url);
}
