#pragma once
// The kit's flat tool bar: a bar in ToolBarBackColor with frame lines, its buttons invisible until
// the mouse is over them (hover gradient) or they are pressed or checked (down gradient). The main
// window shows its actions as images only (the default); with Qt::ToolButtonTextUnderIcon the
// captions stand under the images. The actions keep text, hint, key and enabled state.
#include "controls/kit/ToolBarPainting.h"
#include "controls/kit/ZelvoMenuDesigner.h"

#include <QPointer>
#include <QToolBar>

class QToolButton;

class TZelvoToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TZelvoToolBar(QWidget* parent = nullptr);
    ~TZelvoToolBar() override;

    bool ShowTopLine() const { return FShowTopLine; }
    void SetShowTopLine(bool value);
    bool ShowBottomLine() const { return FShowBottomLine; }
    void SetShowBottomLine(bool value);
    TZelvoMenuDesigner* MenuDesigner() const { return FMenuDesigner; }
    // Binds the bar to a designer (copies its colours now and on every change); nullptr unbinds.
    void SetMenuDesigner(TZelvoMenuDesigner* designer);
    const TToolBarColors& Colors() const { return FColors; }

    // The button of an action on the bar, nullptr when it has none.
    QToolButton* ButtonFor(QAction* action) const;
    // How a button is painted now.
    static TToolButtonFace FaceOf(const QToolButton& button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CopyColors();
    void PaintButton(QToolButton& button);

    bool FShowTopLine = false;
    bool FShowBottomLine = true;
    QPointer<TZelvoMenuDesigner> FMenuDesigner;
    TToolBarColors FColors;
};
