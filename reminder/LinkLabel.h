#pragma once
#include "store/TColor.h"

#include <QLabel>

// A text that acts as a link: hand cursor, underlined while the mouse is over it, clicked() on a
// left click.
class TNudoraLinkLabel : public QLabel {
    Q_OBJECT
public:
    TNudoraLinkLabel(const QString& caption, TColor color, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUnderline(bool on);
};
