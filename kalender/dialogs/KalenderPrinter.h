#pragma once
// The one printer of a run: it keeps the chosen printer and what its settings dialog changed from
// "Eigenschaften" to the print. Created when printing first needs it, never at start.
#include <QString>

#include <memory>

class QPrinter;

class TKalenderPrinter {
public:
    TKalenderPrinter();
    ~TKalenderPrinter();
    TKalenderPrinter(const TKalenderPrinter&) = delete;
    TKalenderPrinter& operator=(const TKalenderPrinter&) = delete;

    // Switches to an entry of the printer list: a system printer by name, or PDF output.
    void Select(const QString& name);
    QString Selected() const { return FName; }
    bool IsPdf() const;

    // Asks the print system on first use.
    QPrinter& Printer();

private:
    std::unique_ptr<QPrinter> FPrinter;
    QString FName;
};
