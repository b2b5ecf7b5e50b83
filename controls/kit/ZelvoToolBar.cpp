/*
 * Paints a flat tool bar and everything on it itself. The bar draws its background and optional
 * top and bottom lines in paintEvent, and every widget QToolBar creates for an added action gets
 * the bar as event filter, so the bar paints buttons and separators from FColors instead of their
 * own painting. Colours start from the kit's tool bar defaults; once a menu designer is bound they
 * are copied from its menu colours now and on each change it reports, and the bar and its direct
 * children then repaint. A button's face is worked out at paint time from its enabled, down and
 * checked state and the pointer's position.
 */
#include "controls/kit/ZelvoToolBar.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitColors.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/ZelvoMenuDesigner.h"

#include <QActionEvent>
#include <QCursor>
#include <QLayout>
#include <QPainter>
#include <QToolButton>

namespace {
// Fixed width in pixels given to each separator widget when its action is added.
constexpr int SeparatorWidth = 7;
}

TZelvoToolBar::TZelvoToolBar(QWidget* parent) : QToolBar(parent)
{
    FColors.ToolBarBackColor = KitColor::ToolBar::BackColor;
    FColors.ToolBarFrame = KitColor::ToolBar::Frame;
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 24));
    // paintEvent covers the bar's whole rect, so Qt need not erase the background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContentsMargins(0, 0, 0, 0);
    // No gap between buttons, so hover faces of neighbours touch; the layout keeps 2 pixels at
    // each end and 1 above and below.
    layout()->setSpacing(0);
    layout()->setContentsMargins(2, 1, 2, 1);
}

TZelvoToolBar::~TZelvoToolBar()
{
    // The designer holds a callback that captures this, so it must be dropped before the bar dies;
    // the QPointer is null if the designer was deleted first, and then nothing is called.
    if (FMenuDesigner)
        FMenuDesigner->UnregisterListener(this);
}

void TZelvoToolBar::SetShowTopLine(bool value)
{
    if (value == FShowTopLine)
        return;
    FShowTopLine = value;
    update();
}

void TZelvoToolBar::SetShowBottomLine(bool value)
{
    if (value == FShowBottomLine)
        return;
    FShowBottomLine = value;
    update();
}

void TZelvoToolBar::SetMenuDesigner(TZelvoMenuDesigner* designer)
{
    // Unregister from the old designer first, or both designers would keep calling CopyColors.
    if (FMenuDesigner)
        FMenuDesigner->UnregisterListener(this);
    FMenuDesigner = designer;
    if (!designer)
        return;
    // Registered under this, which is the key UnregisterListener(this) removes again.
    designer->RegisterListener(this, [this](TZelvoMenuDesigner*) { CopyColors(); });
    // Take the colours at once rather than waiting for the designer's first change.
    CopyColors();
}

void TZelvoToolBar::CopyColors()
{
    if (!FMenuDesigner)
        return;
    // Copies the item, line and tool bar colours field by field; the two tool bar fields overwrite
    // the defaults set in the constructor.
    const TMenuColors& m = FMenuDesigner->MenuColors();
    FColors.LineColor = m.LineColor;
    FColors.ItemFontColor = m.ItemFontColor;
    FColors.ItemHintColor = m.ItemHintColor;
    FColors.ItemFontDisabled = m.ItemFontDisabled;
    FColors.ItemHoverColor1 = m.ItemHoverColor1;
    FColors.ItemHoverColor2 = m.ItemHoverColor2;
    FColors.ItemHoverColor3 = m.ItemHoverColor3;
    FColors.ItemHoverColor4 = m.ItemHoverColor4;
    FColors.ItemHoverFrame = m.ItemHoverFrame;
    FColors.ItemDownColor1 = m.ItemDownColor1;
    FColors.ItemDownColor2 = m.ItemDownColor2;
    FColors.ItemDownColor3 = m.ItemDownColor3;
    FColors.ItemDownColor4 = m.ItemDownColor4;
    FColors.ItemDownFrame = m.ItemDownFrame;
    FColors.ToolBarBackColor = m.ToolBarBackColor;
    FColors.ToolBarFrame = m.ToolBarFrame;
    update();
    // Buttons and separators are painted by eventFilter from FColors, so each direct child is
    // asked to repaint as well.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->update();
}

QToolButton* TZelvoToolBar::ButtonFor(QAction* action) const
{
    // qobject_cast gives nullptr both for an action with no widget on this bar and for a widget
    // that is not a tool button, such as a separator.
    return qobject_cast<QToolButton*>(widgetForAction(action));
}

TToolButtonFace TZelvoToolBar::FaceOf(const QToolButton& button)
{
    // A disabled button shows the normal face even while checked or down.
    if (!button.isEnabled())
        return TToolButtonFace::Normal;
    // Pressed or checked wins over hover.
    if (button.isDown() || button.isChecked())
        return TToolButtonFace::Down;
    // The pointer itself decides: an enter without its leave (a window shown under the pointer,
    // a closed pop-up) must not leave a button lit.
    const bool hot = button.underMouse() && button.rect().contains(button.mapFromGlobal(QCursor::pos()));
    return hot ? TToolButtonFace::Hot : TToolButtonFace::Normal;
}

void TZelvoToolBar::actionEvent(QActionEvent* event)
{
    // The base class creates the action's widget first, so widgetForAction can find it below.
    QToolBar::actionEvent(event);
    // Only added actions need setting up; removals and changes are left to QToolBar.
    if (event->type() != QEvent::ActionAdded)
        return;
    QWidget* widget = widgetForAction(event->action());
    if (!widget)
        return;
    if (event->action()->isSeparator())
        widget->setFixedWidth(SeparatorWidth);
    else if (auto* button = qobject_cast<QToolButton*>(widget))
        button->setFocusPolicy(Qt::NoFocus);
    // Every added widget, separators included, is filtered so its paint events reach eventFilter.
    widget->installEventFilter(this);
}

bool TZelvoToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        auto* widget = static_cast<QWidget*>(watched);
        // Returning true suppresses the button's own painting, so only the kit's face shows.
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            PaintButton(*button);
            return true;
        }
        // Any other filtered widget directly on the bar is painted as a separator.
        if (widget->parentWidget() == this) {
            QPainter painter(widget);
            // Like the buttons, a row short at either end, so the bar's lines pass behind it.
            PaintToolBarSeparator(painter, widget->rect().adjusted(0, 1, 0, -1), FColors);
            return true;
        }
    }
    // Events other than paint, and widgets on neither path, get QToolBar's handling.
    return QToolBar::eventFilter(watched, event);
}

void TZelvoToolBar::PaintButton(QToolButton& button)
{
    // The bar's own painting shows around the face, its frame lines included.
    QPainter painter(&button);
    const QSize size = iconSize();
    // The icon is rendered at the bar's icon size for this device pixel ratio, so it stays sharp
    // on high-DPI screens, and handed over as a QImage.
    const QImage image = button.icon().pixmap(size, devicePixelRatio()).toImage();
    PaintToolButton(painter, button.rect(), FColors, FaceOf(button), image, button.isEnabled());
    // Only the text-under-icon style gets a caption; every other style shows the image alone.
    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        PaintToolButtonCaption(painter, button.rect(), FColors, ToolButtonCaptionFont(KitMenuFont()), button.text(),
                               button.isEnabled());
}

void TZelvoToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Which frame lines appear follows FShowTopLine and FShowBottomLine.
    PaintToolBarBackground(painter, rect(), FColors, FShowTopLine, FShowBottomLine);
}
