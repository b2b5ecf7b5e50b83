#pragma once
// A link label that opens the desktop's mail program with its address when clicked.
#include "controls/kit/ZelvoLinkLabel.h"

class TZelvoMailLabel : public TZelvoLinkLabel {
    Q_OBJECT
public:
    explicit TZelvoMailLabel(QWidget* parent = nullptr);

    // "mailto:" and the address; the caption shows the address alone.
    QString MailAdress() const { return FMailAdress; }
    void SetMailAdress(const QString& address);

    static QString MakerMailAdress();

protected:
    void OpenTarget() override;

private:
    QString FMailAdress;
};
