#pragma once
// A link label that opens its web address in the desktop's browser when clicked.
#include "controls/kit/ZelvoLinkLabel.h"

class TZelvoUrlLabel : public TZelvoLinkLabel {
    Q_OBJECT
public:
    explicit TZelvoUrlLabel(QWidget* parent = nullptr);

    QString Url() const { return FUrl; }
    void SetUrl(const QString& url) { FUrl = url; }

    static QString MakerUrl();

protected:
    void OpenTarget() override;

private:
    QString FUrl;
};
