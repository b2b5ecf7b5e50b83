#pragma once
// Answers the modal dialogs a command opens: while it lives, every modal dialog that comes up is
// handed to `answer` (default: rejected), and its title recorded.
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <functional>

class TModalAnswer {
public:
    explicit TModalAnswer(std::function<void(QDialog&)> answer = [](QDialog& d) { d.reject(); })
        : FAnswer(std::move(answer))
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == FBusy)
                return;
            if (dialog == FAnswered) {
                dialog->reject(); // still open after its answer: never hang the test
                return;
            }
            FBusy = dialog;
            Titles << dialog->windowTitle();
            FAnswer(*dialog);
            FBusy = nullptr;
            FAnswered = dialog;
        });
        FTimer.start();
    }
    QStringList Titles;

private:
    std::function<void(QDialog&)> FAnswer;
    QDialog* FBusy = nullptr;
    QDialog* FAnswered = nullptr;
    QTimer FTimer;
};
