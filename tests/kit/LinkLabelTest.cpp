/*
 * Tests the kit's link labels. While the mouse is over a label its font is underlined, with
 * exactly one font change on entering and one on leaving. A click emits clicked first and only
 * then opens the label's address through the replaceable URL opener. OpenerRecorder installs an
 * opener that records each URL instead of opening it and clears it on destruction. The URL and
 * mail labels bring their own text and tool tip, while a plain link label shows its text literally
 * and opens nothing.
 */
#include "controls/kit/ColorConv.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "controls/kit/ZelvoMailLabel.h"
#include "controls/kit/ZelvoUrlLabel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class OpenerRecorder {
public:
    OpenerRecorder()
    {
        // Returning true reports the open as done, so the labels behave as after a successful
        // open.
        SetUrlOpener([this](const QUrl& url) {
            Opened << url.toString();
            return true;
        });
    }
    ~OpenerRecorder() { SetUrlOpener({}); }
    QStringList Opened;
};

TEST(LinkLabel, UnderlinedWhileTheMouseIsOverIt)
{
    QWidget window;
    auto* label = new TZelvoLinkLabel(QStringLiteral("Zurück zur Übersicht"), &window);
    label->move(10, 10);
    label->adjustSize();
    window.resize(300, 60);
    window.show();
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(FromQColor(label->palette().color(QPalette::WindowText)), 0xFF0000u);

    int fontChanges = 0;
    // The filter only counts FontChange events and returns false, so the label still receives
    // every event.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FontChange)
                ++*count;
            return false;
        }
    } counter(&fontChanges);
    label->installEventFilter(&counter);

    // Four moves inside the label give a single font change, so the underline is set once on
    // entering rather than on every move.
    for (int x : {2, 5, 9, 20})
        QTest::mouseMove(label, QPoint(x, 5));
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(fontChanges, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(fontChanges, 2);
    label->removeEventFilter(&counter);
}

TEST(LinkLabel, ClickOpensTheAddressAfterTheClickEvent)
{
    OpenerRecorder opener;
    QStringList order;
    TZelvoUrlLabel url;
    TZelvoMailLabel mail;
    TZelvoLinkLabel plain(QStringLiteral("<b>Link"));
    EXPECT_EQ(url.text(), TZelvoUrlLabel::MakerUrl());
    EXPECT_EQ(url.toolTip(), QStringLiteral("Brenwik-Online..."));
    EXPECT_EQ(mail.text(), QStringLiteral("info@brenwik.de"));
    EXPECT_EQ(mail.toolTip(), QStringLiteral("Nachricht an Brenwik..."));
    EXPECT_EQ(plain.textFormat(), Qt::PlainText);

    // Each label gets one real click, then a press whose release at x = -5 lies outside the label
    // and must not count as a click.
    for (TZelvoLinkLabel* label : {static_cast<TZelvoLinkLabel*>(&url), static_cast<TZelvoLinkLabel*>(&mail), &plain}) {
        label->adjustSize();
        // The handler records how many URLs were opened when clicked fired. The URL label's
        // "click:0" shows that the signal comes before the open. The plain label opens nothing, so
        // its click reads 2 and only two URLs are recorded.
        QObject::connect(label, &TZelvoLinkLabel::clicked, [&] { order << QStringLiteral("click:") + QString::number(opener.Opened.size()); });
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        // Releasing outside the label is no click.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, 3));
    }
    EXPECT_EQ(opener.Opened, (QStringList{TZelvoUrlLabel::MakerUrl(), QStringLiteral("mailto:info@brenwik.de")}));
    EXPECT_EQ(order, (QStringList{QStringLiteral("click:0"), QStringLiteral("click:1"), QStringLiteral("click:2")}));
}

} // namespace
