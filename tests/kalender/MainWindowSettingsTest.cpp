// The main window and its settings file: whatever the file says, the window lands whole on the screen
// at a size it can have and what is saved is that size; a save that fails keeps the old file.
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/VistaGradPanel.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Settings.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "platform/IniFile.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <sys/resource.h>

namespace {
// Only the geometry is set; every other setting keeps its default.
TKalenderSettings Placed(int left, int top, int width, int height)
{
    TKalenderSettings s;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    return s;
}

TEST(PlaceWindow, AnyStoredGeometryLandsWholeOnTheAvailableArea)
{
    struct Row {
        const char* name;
        TKalenderSettings stored;
        QRect available;
        QRect expected;
    };
    const QRect screen(0, 0, 1280, 1024);
    const QRect right(1280, 24, 1920, 1056); // a second screen right of the first, under a top bar
    // Traced: left 3000 with width 800 is moved to 1280 − 800 = 480, and top 900 with height 500
    // becomes 1024 − 500 = 524. Extreme values give width 600 (the minimum), height 1024, left
    // 1280 − 600 = 680 and top 0. On the second screen top 0 is raised to 24. A minimum larger
    // than the area wins, placed at the area's origin.
    const Row rows[] = {
        {"fits as stored", Placed(100, 50, 800, 500), screen, QRect(100, 50, 800, 500)},
        {"huge width and height", Placed(0, 0, 1000000000, 1000000000), screen, QRect(0, 0, 1280, 1024)},
        {"left edge beyond the screen", Placed(3000, 10, 800, 500), screen, QRect(480, 10, 800, 500)},
        {"bottom edge beyond the screen", Placed(10, 900, 800, 500), screen, QRect(10, 524, 800, 500)},
        {"extreme values", Placed(INT_MAX, INT_MIN, INT_MIN, INT_MAX), screen, QRect(680, 0, 600, 1024)},
        {"smaller than the minimum", Placed(10, 10, 5, -20), screen, QRect(10, 10, 600, 400)},
        {"on the second screen", Placed(1500, 0, 800, 500), right, QRect(1500, 24, 800, 500)},
        {"area smaller than the minimum", Placed(0, 0, 800, 500), QRect(0, 0, 500, 300), QRect(0, 0, 600, 400)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlaceWindow(row.stored, row.available, QSize(600, 400)), row.expected);
    }
}

TEST(SplitSpace, AnyStoredSplitterValueIsCutToTheSpaceBeforeTheRestIsTaken)
{
    struct Row {
        int wanted;
        int space;
        std::pair<int, int> expected;
    };
    // The wanted value is cut to the range 0 to space and the rest gets the difference: 180 in 795
    // leaves 615. INT_MIN against INT_MAX gives {0, INT_MAX} without overflow, and a negative
    // space gives {0, 0}.
    const Row rows[] = {
        {180, 795, {180, 615}},
        {0, 795, {0, 795}},
        {-1, 795, {0, 795}},
        {INT_MIN, 795, {0, 795}},
        {795, 795, {795, 0}},
        {796, 795, {795, 0}},
        {1000000000, 795, {795, 0}},
        {INT_MAX, 795, {795, 0}},
        {INT_MIN, INT_MAX, {0, INT_MAX}},
        {INT_MAX, INT_MAX, {INT_MAX, 0}},
        {INT_MAX, 0, {0, 0}},
        {INT_MIN, 0, {0, 0}},
        {100, -1, {0, 0}}, // a splitter not laid out yet
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.wanted << " in " << row.space);
        EXPECT_EQ(SplitSpace(row.wanted, row.space), row.expected);
    }
}

// The main window on an in-memory database, its settings file in a scratch folder.
class MainWindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every message is collected and answered with OK, so nothing modal blocks a test.
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            FMessages << text;
            return int(mrOK);
        });
        SQLiteDB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        ASSERT_TRUE(CreateTables(*SQLiteDB));
        SQLiteDB->ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung,Symbol) VALUES ('GR00000001','Meine Termine',0)");
        // No settings file is written here. Each test writes its own through WriteIni before
        // Start.
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
    }
    void TearDown() override
    {
        FForm.reset();
        SQLiteDB.reset();
        SetMessageHandler(FOldHandler);
    }

    void WriteIni(const QByteArray& bytes)
    {
        // Opening WriteOnly truncates, so the file holds exactly the given bytes.
        QFile f(IniFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Starts the window as the program does and lets the layouts settle.
    void Start()
    {
        FForm = std::make_unique<TForm_Kalender>();
        FForm->FormCreate();
        FForm->ShowForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        // Events are processed after exposure so the layouts have set their geometry before it is
        // measured.
        QApplication::processEvents();
    }

    // The available geometry excludes bars and docks, which is the area the window is placed in.
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Each widget's rectangle is mapped into window coordinates, so panels with different parents
    // can be compared.
    QRect InForm(const QWidget* w) const { return QRect(w->mapTo(FForm.get(), QPoint(0, 0)), w->size()); }

    TempDir FDir;
    std::unique_ptr<TForm_Kalender> FForm;
    QStringList FMessages;
    MessageHandler FOldHandler;
};
} // namespace

TEST_F(MainWindowSettingsTest, HugeAndOffScreenGeometryIsClampedAndTheRealSizeIsSaved)
{
    struct Row {
        const char* name;
        QByteArray window;
    };
    const Row rows[] = {
        {"huge", "[WINDOW]\nLeft=0\nTop=0\nWidth=1000000000\nHeight=1000000000\n"},
        {"off-screen", "[WINDOW]\nLeft=3000\nTop=2500\nWidth=700\nHeight=450\n"},
        {"extreme", "[WINDOW]\nLeft=2147483647\nTop=-2147483648\nWidth=-2147483648\nHeight=2147483647\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteIni(row.window);
        Start();
        const QRect frame = FForm->frameGeometry();
        // The frame's top-left corner must be on the available area, and the client size may not
        // exceed it.
        EXPECT_TRUE(Available().contains(frame.topLeft())) << frame.x() << "," << frame.y();
        EXPECT_LE(FForm->width(), Available().width());
        EXPECT_LE(FForm->height(), Available().height());
        // Whole on the screen unless the frame alone is larger than the screen.
        if (frame.width() <= Available().width()) {
            EXPECT_LE(frame.right(), Available().right());
        }
        if (frame.height() <= Available().height()) {
            EXPECT_LE(frame.bottom(), Available().bottom());
        }
        // FormDestroy returns true when the settings were saved. What is saved must be the real
        // size, not the huge or negative values from the file.
        ASSERT_TRUE(FForm->FormDestroy());
        const TIniFile ini(IniFileName);
        EXPECT_EQ(ini.ReadInteger("WINDOW", "Width", 0), FForm->width());
        EXPECT_EQ(ini.ReadInteger("WINDOW", "Height", 0), FForm->height());
        EXPECT_LE(ini.ReadInteger("WINDOW", "Width", 0), Available().width());
        // The window is dropped so the next row's Start reads the freshly written file.
        FForm.reset();
    }
}

TEST_F(MainWindowSettingsTest, AtTheSmallestSizeEveryPanelStaysWholeInsideTheWindow)
{
    // Also with splitter values from anywhere in the integer range: the left column stays between
    // its own minimum and what the calendar's minimum leaves it.
    struct Row {
        const char* name;
        QByteArray splitter;
        int column; // expected width of the left column
    };
    // At the 600 px minimum width the left column stays between 180 and 600 − 5 − 180 = 415, so
    // zero, negative and INT_MIN values give 180 while huge ones give 415.
    const Row rows[] = {
        {"defaults", "180\nGruppen=100", 180},
        {"in range", "250\nGruppen=150", 250},
        {"zero", "0\nGruppen=0", 180},
        {"minus one", "-1\nGruppen=-1", 180},
        {"INT_MIN", "-2147483648\nGruppen=-2147483648", 180},
        {"huge", "1000000000\nGruppen=1000000000", 600 - 5 - 180},
        {"INT_MAX", "2147483647\nGruppen=2147483647", 600 - 5 - 180},
        {"INT_MIN and INT_MAX", "-2147483648\nGruppen=2147483647", 180},
        {"INT_MAX and INT_MIN", "2147483647\nGruppen=-2147483648", 600 - 5 - 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's value follows "Dizavove=" and brings its own Gruppen line, so both splitter
        // values come from the row.
        WriteIni("[WINDOW]\nLeft=0\nTop=0\nWidth=600\nHeight=400\n[SPLITTER]\nDizavove=" + row.splitter + "\n");
        Start();
        ASSERT_EQ(FForm->size(), QSize(600, 400));
        const QRect window = FForm->rect();
        // The today panel is the parent of the today list. It and the month calendar panel are
        // checked as containers.
        QWidget* heute = FForm->HeuteList()->parentWidget();
        QWidget* mc = FForm->MonthCalendarPanel();
        QWidget* gruppen = FForm->GruppenList();
        for (const QWidget* w : {gruppen, heute, static_cast<QWidget*>(FForm->HeuteList()), mc,
                                 static_cast<QWidget*>(FForm->MonthCalendar()), static_cast<QWidget*>(FForm->TerminKalender()),
                                 static_cast<QWidget*>(FForm->StatusPanel())}) {
            SCOPED_TRACE(w->metaObject()->className());
            EXPECT_TRUE(window.contains(InForm(w))) << InForm(w).y() << "+" << InForm(w).height();
        }
        // Top to bottom without overlap: groups list, today panel, month calendar panel, status bar.
        EXPECT_LE(InForm(gruppen).bottom(), InForm(heute).top());
        EXPECT_LT(InForm(heute).bottom(), InForm(mc).top());
        EXPECT_LT(InForm(mc).bottom(), InForm(FForm->StatusPanel()).top());
        // The month calendar panel keeps 179 px and the today panel at least 100 even at the
        // smallest window size.
        EXPECT_EQ(mc->height(), 179);
        EXPECT_GE(heute->height(), 100);
        EXPECT_TRUE(mc->rect().contains(FForm->MonthCalendar()->geometry()));
        EXPECT_EQ(FForm->GroupsColumnWidth(), row.column);
        EXPECT_GE(gruppen->height(), 0);
        ASSERT_TRUE(FForm->FormDestroy());
        FForm.reset();
    }
}

TEST_F(MainWindowSettingsTest, ASaveThatFailsOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    const QByteArray old = "[CONFIG]\nRegion=9\n[EIGENES]\nNotiz=bleibt\n";
    WriteIni(old);
    Start();
    FMessages.clear();
    // A file-size limit fails every write beyond the first bytes, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool savedOk = FForm->FormDestroy();
    // The limit and the signal handler are restored right after the save, before any expectation
    // is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(savedOk);
    ASSERT_EQ(FMessages.size(), 1);
    // A failed save reports exactly one message, and the file still holds the old bytes, including
    // the [EIGENES] section that the program does not write.
    EXPECT_TRUE(FMessages.first().startsWith("Die Einstellungen konnten nicht gespeichert werden!"));
    QFile f(IniFileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}
