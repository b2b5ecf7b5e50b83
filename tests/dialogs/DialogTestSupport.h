#pragma once
// What the dialog tests share: answered message boxes and a pinned German date format.
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

// Records every message box and answers it with `answer`.
class TMessageRecorder {
public:
    explicit TMessageRecorder(int answer = mrOK)
    {
        FPrevious = SetMessageHandler([this, answer](const QString& text, TMsgDlgType type, int, TMsgDlgButtons) {
            Texts << text;
            Types << type;
            return answer;
        });
    }
    ~TMessageRecorder() { SetMessageHandler(FPrevious); }
    QStringList Texts;
    QList<TMsgDlgType> Types;

private:
    MessageHandler FPrevious;
};

// Types the text key by key; letters outside ASCII (umlauts) arrive as their text, as from a
// German keyboard.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

inline void ClickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}
