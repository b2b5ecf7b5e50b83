/*
 * Opens FUrl, which starts out as MakerUrl(), when the label is clicked.
 */
#include "controls/kit/ZelvoUrlLabel.h"

#include <QUrl>

QString TZelvoUrlLabel::MakerUrl()
{
    return QStringLiteral("https://www.brenwik.de");
}

TZelvoUrlLabel::TZelvoUrlLabel(QWidget* parent) : TZelvoLinkLabel(MakerUrl(), parent), FUrl(MakerUrl())
{
    setToolTip(QStringLiteral("Brenwik-Online..."));
}

void TZelvoUrlLabel::OpenTarget()
{
    // fromUserInput also takes addresses without a scheme; an invalid result opens nothing.
    const QUrl url = QUrl::fromUserInput(FUrl);
    if (url.isValid())
        OpenUrlWithDesktop(url);
}
