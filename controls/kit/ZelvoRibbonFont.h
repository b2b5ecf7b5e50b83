#pragma once
#include <QFont>
#include <QObject>
#include <QString>

enum class TZelvoRibbonFontStyle { rfsSystem, rfsStandard, rfsLarge, rfsDefault };

// Name and size of the tab captions; starts as the system menu font. Every change notifies.
class TZelvoRibbonFont : public QObject {
    Q_OBJECT
public:
    explicit TZelvoRibbonFont(QObject* parent = nullptr);

    QString Name() const { return FName; }
    int Size() const { return FSize; }
    void SetName(const QString& value);
    void SetSize(int value);
    // Name and size together, one notification.
    void Assign(const QString& name, int size);
    void ApplyStyle(TZelvoRibbonFontStyle style);

    // The font to paint with: the name resolved through the kit's font helper.
    QFont ToQFont(bool bold = false) const;

signals:
    void OnChangeFont(TZelvoRibbonFont* sender);

private:
    QString FName;
    int FSize = 8;
};
