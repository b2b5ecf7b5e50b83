#pragma once
#include "controls/calendar/TerminKalenderLayout.h"
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDateTime>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <deque>
#include <vector>

class QPainter;
class TKalenderShape;
class TKalenderTag;

// The big appointment calendar of the main window: one week or one month of day cells. It never
// reads or writes the database: its owner hands it the entries of GetFirstDate()..GetLastDate()
// (ClearTermine, AddTermin per entry, UpdateTermine) and reacts to its signals.
//
// Cells are rebuilt by every UpdateTermine (date, mode, title, region and size changes included);
// cell pointers from signals or GetSelectedTag() are stale after the next rebuild.
class TZelvoTerminKalender : public QWidget {
    Q_OBJECT
public:
    explicit TZelvoTerminKalender(QWidget* parent = nullptr);
    ~TZelvoTerminKalender() override;

    // Appends one entry; nothing is redrawn until UpdateTermine().
    void AddTermin(const QString& aID, const QString& aSouce, QDate aDatum, QTime aZeit, bool aGanzTag,
                   const QString& aBezeichnung, TColor aFarbe, bool aIntervall, bool aErinnerung,
                   bool aStatus);
    // Drops every entry; the cells keep showing them until UpdateTermine().
    void ClearTermine();
    // Rebuilds all day cells from the shown period and the entries.
    void UpdateTermine();
    // How many times the cells have been rebuilt, for tests and the benchmark.
    int RebuildCount() const { return FRebuildCount; }

    // Held by an owner that changes the date or mode and reloads right after: the change itself
    // leaves the cells alone, so the reload's UpdateTermine is the one rebuild. Should the reload
    // not get that far, the cells are rebuilt when the last lock is released. Locks nest.
    class TRebuildOnce {
    public:
        explicit TRebuildOnce(TZelvoTerminKalender& kalender);
        ~TRebuildOnce();
        TRebuildOnce(const TRebuildOnce&) = delete;
        TRebuildOnce& operator=(const TRebuildOnce&) = delete;

    private:
        TZelvoTerminKalender& FKalender;
    };

    // First and last shown day, both inclusive.
    QDate GetFirstDate() const { return FRange.First; }
    QDate GetLastDate() const { return FRange.Last; }
    TKalenderTag* GetSelectedTag() const;
    // Selects the cell whose date equals aDatum exactly (a time of day matches no cell).
    TKalenderTag* SetSelectedTag(const QDateTime& aDatum);
    TKalenderTag* SetSelectedTag(QDate aDatum) { return SetSelectedTag(aDatum.startOfDay()); }
    QString GetKalenderTitle() const;
    // Draws the shown week or month as one printed landscape page; nothing without a painter.
    void PrintKalender(QPainter* ACanvas) const;

    // Entries in the order added, and the cells in date order (printing and the web page read them).
    std::vector<const TermKal::TTerminData*> Termine() const;
    const std::vector<TKalenderTag*>& KalenderTage() const { return FKalendarTage; }
    TKalenderShape* ShapeLink() const { return FShapeLink; }
    bool Focused() const { return FFocused; }

    QDateTime Datum() const { return FDatum; }
    void SetDatum(const QDateTime& value);
    void SetDatum(QDate value) { SetDatum(value.startOfDay()); }
    int Region() const { return FRegion; }
    void SetRegion(int value);
    bool ShowTitle() const { return FShowTitle; }
    void SetShowTitle(bool value);
    bool SmallFont() const { return FSmallFont; }
    void SetSmallFont(bool value);
    bool DoubleLine() const { return FDoubleLine; }
    void SetDoubleLine(bool value);
    TermKal::TKalenderMode KalenderMode() const { return FKalenderMode; }
    void SetKalenderMode(TermKal::TKalenderMode value);
    TermKal::TPrintPalette PrintPalette() const { return FPrintPalette; }
    void SetPrintPalette(TermKal::TPrintPalette value) { FPrintPalette = value; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* menu);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }

signals:
    // Sender is the day cell concerned; datum is its date.
    void TagClick(TKalenderTag* sender, QDate datum);
    void TagDblClick(TKalenderTag* sender, QDate datum);
    void TagMouseDown(TKalenderTag* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                      QDate datum);
    void TagMouseUp(TKalenderTag* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                    QDate datum);
    void TagKeyDown(TKalenderTag* sender, int key, Qt::KeyboardModifiers shift, QDate datum);
    void TerminClick(TKalenderTag* sender, const QString& id);
    void TerminMouseDown(TKalenderTag* sender, const QString& id);
    void TerminMouseUp(TKalenderTag* sender, const QString& id);
    void Selected(TZelvoTerminKalender* sender, QDate datum);
    void DatumChange(TZelvoTerminKalender* sender, const QDateTime& datum);
    void ChangeMode(TZelvoTerminKalender* sender);
    void Click(TZelvoTerminKalender* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // UpdateTermine, or only noted while a TRebuildOnce is held.
    void Rebuild();
    void CalcDateRange();
    void DestroyTage();
    void PropagateFocus();
    void SetFocusedState(bool value);
    void TakeFocus();
    void ConnectTag(TKalenderTag* tag);

    QDateTime FDatum;
    int FRegion = 0;
    bool FFocused = false;
    bool FShowTitle = true;
    bool FSmallFont = false;
    bool FDoubleLine = false;
    bool FShowHint = true;
    TermKal::TKalenderMode FKalenderMode = TermKal::kmMonat;
    TermKal::TPrintPalette FPrintPalette = TermKal::ppColors;
    TermKal::TDateRange FRange;
    std::vector<TKalenderTag*> FKalendarTage;
    // A deque keeps every entry at its place while more are added: the cells point at them.
    std::deque<TermKal::TTerminData> FTermine;
    // Entries dropped by ClearTermine stay alive until the cells that still show them are rebuilt.
    std::vector<std::deque<TermKal::TTerminData>> FRetired;
    TKalenderShape* FShapeLink = nullptr;
    QPointer<QMenu> FPopupMenu;
    bool FLeftPressed = false;
    int FRebuildCount = 0;
    int FRebuildLocks = 0;
    bool FRebuildPending = false;
};
