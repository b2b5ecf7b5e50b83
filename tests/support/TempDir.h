#pragma once
// A scratch folder below the system temp folder whose name has a blank and an umlaut,
// so every test that touches files also proves that such paths work.
#include <QString>
#include <QTemporaryDir>

class TempDir {
public:
    TempDir();
    bool isValid() const { return dir_.isValid(); }
    // Absolute path with a trailing '/'.
    QString path() const;
    QString file(const QString& name) const { return path() + name; }

private:
    QTemporaryDir dir_;
};
