/*
 * Tests the appointment dialog TDLG_Termin against a fresh in-memory SQLite database. The fixture
 * creates the schema with two groups, opens a dialog for a new or stored appointment and drives
 * its widgets as a user would. It then reads tab_termine back through SQL expressions to check
 * what was stored. Refusals are checked through the texts TMessageRecorder captures, and the
 * repetition notice through a handler swapped in for each test. A file-backed test locks the
 * database from a second connection to provoke a failed insert, and a last test checks MinEndDatum
 * for each interval index.
 */
#include "DialogTestSupport.h"
#include "tests/support/TempDir.h"

#include "controls/calendar/ZelvoCalendarForm.h"
#include "controls/calendar/ZelvoDatePickerEdit.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgMaskEdit.h"
#include "controls/kit/ZelvoDsgMemo.h"
#include "controls/kit/ZelvoRibbonTabsControl.h"
#include "kalender/dialogs/TerminWrite.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QClipboard>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TerminDialogFixture : public ::testing::Test {
protected:
    // The two groups become the GruppeBox entries after the "Bitte wählen..." placeholder, so
    // index 0 means no group chosen.
    void SetUp() override
    {
        ASSERT_TRUE(CreateTables(db));
        db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000001','Familie')");
        db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000002','Arbeit')");
        // Notices are collected into notices rather than shown. Capturing this is sound because
        // TearDown restores the previous handler before the fixture is destroyed.
        previousNotice = TDLG_Termin::SetNoticeHandler([this](const QString&, const QString& text) { notices << text; });
    }
    void TearDown() override { TDLG_Termin::SetNoticeHandler(previousNotice); }

    // The default date is what NewAppointmentDefaults expects to see as "06.05.2024". Showing,
    // activating and processing events lets focus and visibility settle, so focusWidget and
    // isVisible checks see the final state.
    std::unique_ptr<TDLG_Termin> Open(const QString& id, const QString& gruppe = QString(),
                                      const QDate& datum = QDate(2024, 5, 6))
    {
        auto dialog = std::make_unique<TDLG_Termin>(nullptr, db, id, gruppe, datum);
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        return dialog;
    }
    // The loop runs values.size()+1 times: one mark for Termin_ID plus one per value, so 7 values
    // give 8 marks. columns must name exactly as many columns as values holds.
    void Insert(const QString& id, const QString& columns, const QVariantList& values)
    {
        QStringList marks;
        for (int i = 0; i <= values.size(); ++i)
            marks << "?";
        QVariantList params{id};
        params << values;
        db.ExecSQL("INSERT INTO tab_termine (Termin_ID," + columns + ") VALUES (" + marks.join(',') + ")", params);
    }
    // Only the id is bound; expression is pasted into the SQL, so it may be any column expression.
    // A missing row yields "<no row>" instead of reading from an empty result.
    QString Column(const QString& id, const QString& expression)
    {
        TSQLiteTable t = db.GetTable("SELECT " + expression + " FROM tab_termine WHERE Termin_ID=?", {id});
        return t.Eof() ? QStringLiteral("<no row>") : t.FieldAsString(0);
    }
    int Rows() { return db.GetTable("SELECT Termin_ID FROM tab_termine").Count(); }
    // Clearing first makes the typed title replace whatever the dialog loaded.
    void TypeTitle(TDLG_Termin& dialog, const QString& title)
    {
        dialog.BezeichnungEdit()->clear();
        TypeText(dialog.BezeichnungEdit(), title);
    }
    // Goes through the button as a user would; afterwards result() tells whether the save was
    // accepted.
    void Save(TDLG_Termin& dialog) { ClickWidget(dialog.SaveButton()); }

    // Each test gets its own empty in-memory database, so generated ids start again at TM00000001.
    TSQLiteDatabase db{":memory:"};
    TMessageRecorder messages;
    QStringList notices;
    TDLG_Termin::TNotice previousNotice;
};

// A dialog without an id is a new appointment; every repetition control except the series box
// starts disabled.
TEST_F(TerminDialogFixture, NewAppointmentDefaults)
{
    auto dialog = Open(QString());
    EXPECT_EQ(dialog->windowTitle(), "Neuer Termin...");
    EXPECT_FALSE(dialog->SaveAsNewButton()->isVisible());
    EXPECT_EQ(dialog->Tabs()->TabIndex(), 0);
    EXPECT_EQ(dialog->GruppeBox()->currentIndex(), 0);
    EXPECT_EQ(dialog->GruppeBox()->currentText(), "Bitte wählen...");
    EXPECT_EQ(dialog->DatumEdit()->text(), "06.05.2024");
    EXPECT_EQ(dialog->ZeitEdit()->text(), "08:00");
    EXPECT_TRUE(dialog->ZeitEdit()->isVisible());
    EXPECT_EQ(dialog->FarbeBox()->currentIndex(), 0);
    EXPECT_EQ(dialog->FarbeBox()->currentData().toString(), "$00201F24");
    EXPECT_EQ(dialog->FarbeBox()->count(), 10);
    EXPECT_EQ(dialog->TageEdit()->text(), "0");
    EXPECT_FALSE(dialog->TageEdit()->isEnabled()) << "no reminder";
    EXPECT_EQ(dialog->CounterLabel()->text(), "Noch 255 Zeichen...");
    EXPECT_FALSE(dialog->SerieBox()->Checked());
    EXPECT_EQ(dialog->IntervallBox()->currentText(), "wöchentlich");
    EXPECT_EQ(dialog->IntervallBox()->itemText(2), "14-tägig");
    EXPECT_FALSE(dialog->IntervallBox()->isEnabled());
    EXPECT_FALSE(dialog->EndDatumEdit()->isEnabled());
    EXPECT_FALSE(dialog->HolidaysBox()->Enabled());
    EXPECT_FALSE(dialog->EndlosBox()->Enabled());
    EXPECT_FALSE(dialog->FestBox()->Enabled());
    // The weekday boxes are numbered 1 to 7.
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(dialog->TagBox(n)->Enabled());
    EXPECT_TRUE(dialog->SerieBox()->Enabled());
    EXPECT_EQ(QApplication::focusWidget(), dialog->BezeichnungEdit());
    EXPECT_TRUE(notices.isEmpty());

    // A preset group id selects that group's entry by id: GR00000002 shows as "Arbeit".
    auto preset = Open(QString(), "GR00000002");
    EXPECT_EQ(preset->GruppeBox()->currentText(), "Arbeit");
}

TEST_F(TerminDialogFixture, TypeTheTitleAndSaveWithCtrlS)
{
    auto dialog = Open(QString(), "GR00000001");
    // Typing into the focused widget relies on the title edit holding focus after Open.
    TypeText(QApplication::focusWidget(), "Zahnarzt");
    QTest::keyClick(dialog->BezeichnungEdit(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << messages.Texts.join('|').toStdString();
    EXPECT_EQ(dialog->GetTerminID(), "TM00000001");
    EXPECT_EQ(dialog->GetGruppeID(), "GR00000001");
    const QString id = dialog->GetTerminID();
    // One concatenated string checks all columns at once: date in ISO form, time with seconds,
    // flags as 0, and an empty Beschreibung between two pipes.
    EXPECT_EQ(Column(id, "Gruppe_ID||'|'||Datum||'|'||Zeit||'|'||GanzTag||'|'||Intervall||'|'||Holidays||'|'||Fest"
                         "||'|'||Bezeichnung||'|'||Beschreibung||'|'||Farbe||'|'||Erinnerung||'|'||Tage||'|'||Status"),
              "GR00000001|2024-05-06|08:00:00|0|0|0|0|Zahnarzt||$00201F24|0|0|0");
    // quote() is needed because || with a NULL operand turns the whole result into NULL, so NULL
    // and an empty string could not be told apart.
    EXPECT_EQ(Column(id, "quote(Wochentage)||quote(EndDatum)"), "NULLNULL") << "repetition off: NULL";
}

TEST_F(TerminDialogFixture, AllDayHidesTheTimeAndStoresMidnightWithoutCheckingIt)
{
    auto dialog = Open(QString(), "GR00000001");
    TypeTitle(*dialog, "Urlaub");
    // The time "2" would be refused on its own. The test expects it to be ignored once the all-day
    // box is ticked, with midnight stored instead.
    dialog->ZeitEdit()->setText("2");
    ClickWidget(dialog->GanzTagBox());
    EXPECT_FALSE(dialog->ZeitEdit()->isVisible());
    EXPECT_FALSE(dialog->ZeitLabel()->isVisible());
    Save(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Column(dialog->GetTerminID(), "Zeit||'|'||GanzTag"), "00:00:00|1");
}

TEST_F(TerminDialogFixture, TimesParseLenientlyAndBadOnesAreRefused)
{
    struct Case {
        const char* typed;
        const char* stored; // nullptr: refused
    };
    // A leading space and a one-digit hour are accepted and stored zero-padded with seconds. An
    // hour of 24, a minute of 60 and an empty field are refused.
    const Case cases[] = {{"08:00", "08:00:00"}, {" 8:00", "08:00:00"}, {"8:00", "08:00:00"}, {"23:59", "23:59:00"},
                          {"24:00", nullptr},    {"12:60", nullptr},     {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // messages lives in the fixture and outlasts each loop pass, so it is cleared to count
        // only this case's message.
        messages.Texts.clear();
        auto dialog = Open(QString(), "GR00000001");
        TypeTitle(*dialog, "T");
        dialog->ZeitEdit()->setText(QString::fromLatin1(c.typed));
        Save(*dialog);
        if (c.stored) {
            ASSERT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(Column(dialog->GetTerminID(), "Zeit"), c.stored);
        } else {
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            ASSERT_EQ(messages.Texts.size(), 1);
            // The message is a header, a blank line, and each problem ending in CR LF.
            EXPECT_EQ(messages.Texts[0], "Folgende Angaben fehlen oder sind unvollständig:\n\nDie Uhrzeit ist nicht korrekt!\r\n");
        }
    }
}

TEST_F(TerminDialogFixture, MissingInputIsListedInOrder)
{
    // No group, a null date, a cleared time and an empty title produce all four problems in one
    // message, in the order group, date, time, title.
    auto dialog = Open(QString(), QString(), QDate());
    dialog->ZeitEdit()->clear();
    Save(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], "Folgende Angaben fehlen oder sind unvollständig:\n\n"
                                 "Es wurde keine Gruppe ausgewählt!\r\nEin Datum muss angegeben werden!\r\n"
                                 "Die Uhrzeit ist nicht korrekt!\r\nEs wurde kein Bezeichnung angegeben!\r\n");
    EXPECT_EQ(Rows(), 0);
}

TEST_F(TerminDialogFixture, TitlesAreStoredByteForByte)
{
    // The titles look like column names or contain quotes, LIKE wildcards and SQL, which checks
    // they are bound as values and not spliced into statements.
    const char* titles[] = {"Datum", "Beschreibung", "Er sagte \"Hallo\"", "50% _x_ 'y'", "Ärzte; DROP TABLE x"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        auto dialog = Open(QString(), "GR00000001");
        TypeTitle(*dialog, QString::fromUtf8(title));
        Save(*dialog);
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        // The expected hex comes from the Latin-1 bytes, so "Ä" must be stored as C4 rather than
        // its two UTF-8 bytes.
        EXPECT_EQ(Column(dialog->GetTerminID(), "hex(Bezeichnung)"),
                  QString::fromLatin1(QString::fromUtf8(title).toLatin1().toHex().toUpper()));
    }
}

TEST_F(TerminDialogFixture, LoadingRepetitionCodes)
{
    // The first row is a series with Intervall 1, weekdays "17" and a NULL EndDatum. The second
    // has Intervall 9, which no list entry matches, and an end date.
    Insert("TM00000001", "Gruppe_ID,Datum,Zeit,Intervall,Wochentage,Bezeichnung,Farbe",
           {"GR00000002", "2024-05-06", "09:30:00", "1", "17", "Sport", "$003728b8"});
    Insert("TM00000002", "Gruppe_ID,Datum,Zeit,Intervall,Wochentage,Bezeichnung,Farbe,EndDatum",
           {"GR00000001", "2024-05-06", "09:30:00", "9", "17", "Alt", "$00AA5B00", "2024-06-01"});
    {
        auto dialog = Open("TM00000001");
        EXPECT_EQ(dialog->windowTitle(), "Termin mit Wiederholung bearbeiten...");
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].startsWith("Sie bearbeiten einen Wiederholungstermin!"));
        EXPECT_TRUE(dialog->SaveAsNewButton()->isVisible());
        EXPECT_TRUE(dialog->SerieBox()->Checked());
        // The stored Intervall 1 appears as list index 0, matching the index+1 rule checked in
        // WeekdaysAreWrittenFromTheIntervalListAlone.
        EXPECT_EQ(dialog->IntervallBox()->currentIndex(), 0);
        // Wochentage "17" ticks boxes 1 and 7 only.
        const bool ticked[] = {true, false, false, false, false, false, true};
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(dialog->TagBox(n)->Checked(), ticked[n - 1]) << n;
            EXPECT_TRUE(dialog->TagBox(n)->Enabled());
        }
        // A NULL EndDatum loads as the endless box ticked.
        EXPECT_TRUE(dialog->EndlosBox()->Checked());
        EXPECT_EQ(dialog->GruppeBox()->currentText(), "Arbeit");
        EXPECT_EQ(dialog->FarbeBox()->currentIndex(), 1) << "colour matched without regard to case";
        EXPECT_EQ(dialog->ZeitEdit()->text(), "09:30");
        EXPECT_EQ(QApplication::focusWidget(), dialog->BezeichnungEdit());
    }
    auto again = Open("TM00000001");
    EXPECT_EQ(notices.size(), 2) << "the notice comes every time";

    // Intervall 9 loads with the series box unticked and list index 1. Saving then writes
    // Intervall 0 and NULL weekdays and end date.
    auto dialog = Open("TM00000002");
    EXPECT_EQ(dialog->windowTitle(), "Termin bearbeiten...");
    EXPECT_FALSE(dialog->SerieBox()->Checked());
    EXPECT_EQ(dialog->IntervallBox()->currentIndex(), 1);
    Save(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Column("TM00000002", "Intervall||'|'||quote(Wochentage)||'|'||quote(EndDatum)"), "0|NULL|NULL");
}

TEST_F(TerminDialogFixture, WeekdaysAreWrittenFromTheIntervalListAlone)
{
    struct Case {
        bool serie;
        int index;
        const char* wochentage;
    };
    // Weekdays are written whenever list index 0 is chosen, even with the series box unticked; any
    // other index writes NULL. Intervall is index+1 only with the series box ticked, otherwise 0.
    const Case cases[] = {{true, 0, "135"}, {false, 0, "135"}, {true, 1, "NULL"}, {false, 4, "NULL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serie << " " << c.index);
        auto dialog = Open(QString(), "GR00000001");
        TypeTitle(*dialog, "Serie");
        dialog->SerieBox()->SetChecked(c.serie);
        dialog->IntervallBox()->setCurrentIndex(c.index);
        // Ticking boxes 1, 3 and 5 is what produces the stored "135".
        for (int n : {1, 3, 5})
            dialog->TagBox(n)->SetChecked(true);
        // Endless is ticked so no end-date check can refuse the save.
        dialog->EndlosBox()->SetChecked(true);
        Save(*dialog);
        ASSERT_EQ(dialog->result(), QDialog::Accepted) << messages.Texts.join('|').toStdString();
        EXPECT_EQ(Column(dialog->GetTerminID(), "quote(Wochentage)"), c.wochentage);
        EXPECT_EQ(Column(dialog->GetTerminID(), "Intervall"), QString::number(c.serie ? c.index + 1 : 0));
    }
}

TEST_F(TerminDialogFixture, FestOnlyWithYearlyRepetition)
{
    struct Case {
        bool serie;
        int index;
        bool enabled;
        const char* fest;
    };
    // Fest is ticked in every case, yet only a ticked series with index 7 enables it and stores 1.
    const Case cases[] = {{true, 7, true, "1"}, {true, 4, false, "0"}, {false, 7, false, "0"}, {true, 1, false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serie << " " << c.index);
        auto dialog = Open(QString(), "GR00000001");
        TypeTitle(*dialog, "Geburtstag");
        dialog->SerieBox()->SetChecked(c.serie);
        dialog->IntervallBox()->setCurrentIndex(c.index);
        dialog->EndlosBox()->SetChecked(true);
        dialog->FestBox()->SetChecked(true);
        // CheckEnabling is called directly because the widget changes above were made in code, and
        // Enabled() is read right after.
        dialog->CheckEnabling();
        EXPECT_EQ(dialog->FestBox()->Enabled(), c.enabled);
        Save(*dialog);
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(Column(dialog->GetTerminID(), "Fest"), c.fest);
    }
}

TEST_F(TerminDialogFixture, EndDateMustBeOneIntervalLater)
{
    struct Case {
        int index;
        const char* start;
        const char* ende;
        bool accepted;
    };
    // Worked limits: index 4 from 31 Jan 2023 accepts 28 Feb but not 27 Feb; index 1 needs 7 days
    // (9 Jan from 2 Jan); index 7 from 29 Feb 2024 accepts 28 Feb 2025; index 6 from 31 Aug 2023
    // needs 29 Feb 2024; index 0 accepts the next day.
    const Case cases[] = {
        {4, "31.01.2023", "28.02.2023", true}, {4, "31.01.2023", "27.02.2023", false},
        {1, "02.01.2023", "09.01.2023", true}, {1, "02.01.2023", "08.01.2023", false},
        {7, "29.02.2024", "28.02.2025", true}, {6, "31.08.2023", "29.02.2024", true},
        {6, "31.08.2023", "28.02.2024", false}, {0, "02.01.2023", "03.01.2023", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.start << " " << c.ende);
        messages.Texts.clear();
        // Rows are counted first so a refused save can be shown to add nothing.
        const int rows = Rows();
        auto dialog = Open(QString(), "GR00000001");
        TypeTitle(*dialog, "Serie");
        dialog->DatumEdit()->setText(c.start);
        // The series box is clicked rather than set, so the dialog enables the repetition page
        // before the other controls are filled.
        ClickWidget(dialog->SerieBox());
        dialog->IntervallBox()->setCurrentIndex(c.index);
        dialog->TagBox(2)->SetChecked(true);
        dialog->EndDatumEdit()->setText(c.ende);
        Save(*dialog);
        if (c.accepted) {
            ASSERT_EQ(dialog->result(), QDialog::Accepted) << messages.Texts.join('|').toStdString();
            QDate ende;
            // The typed dd.MM.yyyy end date is parsed and turned into the SQL form the column
            // holds.
            TryStrToDate(c.ende, ende);
            EXPECT_EQ(Column(dialog->GetTerminID(), "EndDatum"), DateToSQL(ende));
        } else {
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->Tabs()->TabIndex(), 1) << "the repetition page comes to the front";
            EXPECT_TRUE(dialog->PanelSerie()->isVisible());
            ASSERT_EQ(messages.Texts.size(), 1);
            EXPECT_EQ(messages.Texts[0], "Folgende Angaben zur Wiederholung sind fehlerhaft:\n\n"
                                         "Das Enddatum muss mind. 1 Intervall hinter der Wiederholung liegen!\r\n");
            EXPECT_EQ(Rows(), rows);
        }
    }
}

TEST_F(TerminDialogFixture, DescriptionCounter)
{
    struct Case {
        QString text;
        const char* label;
        bool red;
    };
    // The counter turns red from 15 characters left: 239 characters leave 16 in grey, 240 leave 15
    // in red. 238 characters plus a newline also leave 15, so the newline counts as two; 300
    // characters are cut to fit.
    const Case cases[] = {
        {QString(239, 'a'), "Noch 16 Zeichen...", false},
        {QString(240, 'a'), "Noch 15 Zeichen...", true},
        {QString(255, 'a'), "Keine Eingabe mehr möglich!", true},
        {QString(238, 'a') + "\n", "Noch 15 Zeichen...", true},
        {QString(300, 'a'), "Keine Eingabe mehr möglich!", true},
    };
    auto dialog = Open(QString(), "GR00000001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dialog->BeschreibungMemo()->setPlainText(c.text);
        EXPECT_EQ(dialog->CounterLabel()->text(), QString::fromUtf8(c.label));
        const QColor colour = dialog->CounterLabel()->palette().color(QPalette::WindowText);
        EXPECT_EQ(colour, c.red ? QColor(255, 0, 0) : QColor(128, 128, 128));
        // Whatever is typed or set, the memo must never hold more than 255 stored characters.
        EXPECT_LE(StoredTextLength(dialog->BeschreibungMemo()->toPlainText()), 255);
    }
    TypeTitle(*dialog, "Notiz");
    dialog->BeschreibungMemo()->setPlainText("Zeile 1\nZeile 2");
    Save(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The newline in the memo is stored as CR LF.
    EXPECT_EQ(Column(dialog->GetTerminID(), "hex(Beschreibung)"),
              QString::fromLatin1(QByteArray("Zeile 1\r\nZeile 2").toHex().toUpper()));
}

TEST_F(TerminDialogFixture, DaysAreANumberFromZeroToNinetyNine)
{
    auto dialog = Open(QString(), "GR00000001");
    // Ticking the reminder is what enables the days field; CheckEnabling refreshes the state
    // before the assert.
    ClickWidget(dialog->ErinnerungBox());
    dialog->CheckEnabling();
    ASSERT_TRUE(dialog->TageEdit()->isEnabled());
    dialog->TageEdit()->setFocus();
    dialog->TageEdit()->selectAll();
    // From "1x23" the letter is dropped and the third digit refused, leaving "12".
    TypeText(dialog->TageEdit(), "1x23");
    EXPECT_EQ(dialog->TageEdit()->text(), "12") << "letters and a third digit are refused";
    QApplication::clipboard()->setText("ab");
    dialog->TageEdit()->selectAll();
    dialog->TageEdit()->paste();
    EXPECT_EQ(dialog->TageEdit()->text(), "12") << "pasted letters are refused";
    dialog->TageEdit()->clear();
    TypeTitle(*dialog, "Erinnern");
    Save(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The emptied days field is stored as 0 while Erinnerung is stored as 1.
    EXPECT_EQ(Column(dialog->GetTerminID(), "Tage||'|'||Erinnerung"), "0|1") << "an emptied field is stored as 0";
}

TEST_F(TerminDialogFixture, AForeignColourIsKeptUnlessAnotherIsPicked)
{
    Insert("TM00000001", "Gruppe_ID,Datum,Zeit,Bezeichnung,Farbe", {"GR00000001", "2024-05-06", "09:30:00", "A", "$00FFFFFF"});
    auto dialog = Open("TM00000001");
    // A colour not in the list selects nothing (index -1), and saving keeps the stored value
    // unchanged.
    EXPECT_EQ(dialog->FarbeBox()->currentIndex(), -1);
    Save(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Column("TM00000001", "Farbe"), "$00FFFFFF");
}

TEST_F(TerminDialogFixture, AGroupThatIsGoneRefusesTheSave)
{
    // GR00000099 has no row in tab_gruppen, so the box falls back to the placeholder and the save
    // is refused for lack of a group.
    Insert("TM00000001", "Gruppe_ID,Datum,Zeit,Bezeichnung", {"GR00000099", "2024-05-06", "09:30:00", "A"});
    auto dialog = Open("TM00000001");
    EXPECT_EQ(dialog->GruppeBox()->currentIndex(), 0);
    Save(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].contains("Es wurde keine Gruppe ausgewählt!"));
}

TEST_F(TerminDialogFixture, SaveAsNewLeavesTheOldRowUntouched)
{
    Insert("TM00000001", "Gruppe_ID,Datum,Zeit,Bezeichnung,Farbe,Tage", {"GR00000001", "2024-05-06", "09:30:00", "Alt", "$00AA5B00", "3"});
    // Quoted columns form a snapshot of the old row, so a changed NULL would also show as a
    // difference.
    const QString before = Column("TM00000001", "quote(Gruppe_ID)||quote(Bezeichnung)||quote(Zeit)||quote(Farbe)||quote(Tage)||quote(GanzTag)");
    auto dialog = Open("TM00000001");
    TypeTitle(*dialog, "Neu");
    ClickWidget(dialog->SaveAsNewButton());
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], "Die Daten werden als neuer Termin gespeichert. Der ursprüngliche Termin wird nicht geändert.");
    EXPECT_EQ(dialog->GetTerminID(), "TM00000002");
    EXPECT_EQ(Column("TM00000001", "quote(Gruppe_ID)||quote(Bezeichnung)||quote(Zeit)||quote(Farbe)||quote(Tage)||quote(GanzTag)"), before);
    // The copy takes the new title and carries over time, colour, days and date from the loaded
    // row.
    EXPECT_EQ(Column("TM00000002", "Bezeichnung||'|'||Zeit||'|'||Farbe||'|'||Tage||'|'||Datum"), "Neu|09:30:00|$00AA5B00|3|2024-05-06");
}

TEST_F(TerminDialogFixture, EditingAVanishedAppointment)
{
    Insert("TM00000001", "Gruppe_ID,Datum,Zeit,Bezeichnung", {"GR00000001", "2024-05-06", "09:30:00", "A"});
    // Asking for an id with no row opens nothing, returns false and shows one message.
    EXPECT_FALSE(ShowTerminDialog(db, "TM00000077", QString(), QDate()));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], "Der Termin ist nicht mehr vorhanden!");

    messages.Texts.clear();
    auto dialog = Open("TM00000001");
    // The row is deleted while the dialog is open. The save's UPDATE then matches no row, which
    // must count as a failure and must not recreate the row.
    db.ExecSQL("DELETE FROM tab_termine");
    Save(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted) << "an UPDATE of no row is no success";
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(TerminDialogFixture, NoGroupNoDialog)
{
    db.ExecSQL("DELETE FROM tab_gruppen");
    // Without any group, ShowTerminDialog refuses to open and asks for a group to be created
    // first.
    EXPECT_FALSE(ShowTerminDialog(db, QString(), QString(), QDate(2024, 5, 6)));
    EXPECT_EQ(messages.Texts, QStringList{"Bitte erstellen Sie zuerst eine neue Gruppe!"});
}

// A file database is used because a second connection cannot see another connection's in-memory
// database.
TEST(TerminDialogFile, AFailedInsertKeepsTheDialogOpenAndTheNextSaveSucceeds)
{
    TMessageRecorder messages;
    TempDir dir;
    const QString file = dir.file("termine.db");
    TSQLiteDatabase db(file);
    ASSERT_TRUE(CreateTables(db));
    db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000001','Familie')");
    // A zero busy timeout makes the locked insert fail at once instead of waiting for the other
    // connection.
    db.SetBusyTimeout(0);
    TDLG_Termin dialog(nullptr, db, QString(), "GR00000001", QDate(2024, 5, 6));
    dialog.show();
    TypeText(dialog.BezeichnungEdit(), "Gesperrt");
    {
        TSQLiteDatabase other(file);
        // The exclusive transaction on the second connection blocks every write from db until the
        // ROLLBACK below.
        other.ExecSQL("BEGIN EXCLUSIVE");
        ClickWidget(dialog.SaveButton());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.isVisible());
        // The dialog stays open with the typed title and no id, so nothing from the failed attempt
        // leaks into the retry.
        EXPECT_TRUE(dialog.GetTerminID().isEmpty()) << "no identifier before a committed INSERT";
        EXPECT_EQ(messages.Texts.size(), 1);
        EXPECT_EQ(dialog.BezeichnungEdit()->text(), "Gesperrt");
        other.ExecSQL("ROLLBACK");
    }
    ClickWidget(dialog.SaveButton());
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The retry gets TM00000001, so the failed insert used up no id.
    EXPECT_EQ(dialog.GetTerminID(), "TM00000001");
    TSQLiteTable t = db.GetTable("SELECT Bezeichnung FROM tab_termine");
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.FieldAsString(0), "Gesperrt");
}

TEST(TerminWrite, MinEndDatumPerInterval)
{
    const QDate start(2023, 1, 31);
    // Expected minimum end dates from 31 Jan 2023 by index: 1 Feb, 7 Feb, 14 Feb, 28 Feb twice, 30
    // Apr, 31 Jul and 31 Jan 2024. Where the target month is shorter, the day is clamped to its
    // last day.
    const QDate expected[] = {{2023, 2, 1}, {2023, 2, 7}, {2023, 2, 14}, {2023, 2, 28},
                              {2023, 2, 28}, {2023, 4, 30}, {2023, 7, 31}, {2024, 1, 31}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(MinEndDatum(start, i), expected[i]) << i;
}

} // namespace
