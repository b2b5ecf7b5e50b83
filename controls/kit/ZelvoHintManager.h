#pragma once
// Makes the styled hint window the tool tip of the whole application: an application-wide event
// filter answers QEvent::ToolTip with TZelvoHintWindow instead of Qt's own tip.
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;
class TZelvoHintWindow;

class TZelvoHintManager : public QObject {
    Q_OBJECT
public:
    explicit TZelvoHintManager(QObject* parent = nullptr);
    ~TZelvoHintManager() override;

    // The window every hint is shown in (one for the application).
    TZelvoHintWindow* HintWindow() const { return FWindow; }
    // Shows the hint of the widget below the point, as a tool-tip event would.
    void ShowHintFor(QWidget* anchor, QPoint globalPos, const QString& text);
    void HideHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZelvoHintWindow* FWindow;
    QPointer<QWidget> FAnchor;
    QTimer* FHideTimer;
};

// Installs one manager on the running application (a second call returns the first).
TZelvoHintManager* InstallZelvoHintWindow();
