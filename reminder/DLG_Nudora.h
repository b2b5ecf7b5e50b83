#pragma once
#include "reminder/RemData.h"

#include <QDate>
#include <QWidget>
#include <vector>

class QFrame;
class QLabel;
class TVistaQuadButton;
class TZelvoLinkLabel;
class TScreenImage;
class TSQLiteDatabase;
class TZelvoDsgListBox;
class TZelvoDsgMemo;

// Application title; also the name of the reminder's single-instance token.
inline constexpr const char* NudoraTitle = "Zelvo Vadazovezivura - Erinnerung";

// The reminder window: borderless, on top, 420 x 300 on its background picture. It lists the due
// reminders; a selected one opens the detail view in the list's place with its title and
// description as stored at that moment. Closing the window ends the program. It never writes.
class TDLG_Nudora : public QWidget {
    Q_OBJECT
public:
    // `database` is the program's connection (not owned); the detail view reads through it.
    explicit TDLG_Nudora(TSQLiteDatabase* database, QWidget* parent = nullptr);
    ~TDLG_Nudora() override;

    // Fills the list with the reminders due from `today`; true when at least one is due.
    // Errors of the database layer are raised.
    bool LoadReminders(const QDate& today, int region);
    // Fills the list with entries already in the list's order.
    void SetEntries(const std::vector<TRemData>& entries);
    // Frees every entry and empties the list.
    void ClearEntries();
    int EntryCount() const;

    // Detail view of the selected entry (nothing without a selection).
    void ShowDetails();
    bool DetailsVisible() const;
    void CenterOnScreen();

    // The window's controls, named as in the form.
    TZelvoDsgListBox* ListBox_Erinnerung() const { return FListBox; }
    QFrame* Panel_TerminInfo() const { return FPanel; }
    QLabel* Label_Datum() const { return FLabelDatum; }
    QLabel* Label_Bezeichnung() const { return FLabelBezeichnung; }
    TZelvoDsgMemo* Memo_Beschreibung() const { return FMemo; }
    TZelvoLinkLabel* LinkLabel_CloseInfo() const { return FLinkClose; }
    TVistaQuadButton* Button_Close() const { return FButtonClose; }
    TScreenImage* Image_Screen() const { return FImage; }

protected:
    // Keys reach the window before the focused control.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FormKeyDown(int key);
    bool ListBox_ErinnerungKeyDown(int key);
    void ListBox_ErinnerungDblClick();
    void LinkLabel_CloseInfoClick();
    void Button_CloseClick();
    bool HasSelectedEntry() const;

    TSQLiteDatabase* FDatabase;
    TScreenImage* FImage;
    TVistaQuadButton* FButtonClose;
    TZelvoDsgListBox* FListBox;
    QFrame* FPanel;
    QLabel* FLabelDatum;
    QLabel* FLabelBezeichnung;
    TZelvoDsgMemo* FMemo;
    TZelvoLinkLabel* FLinkClose;
};
