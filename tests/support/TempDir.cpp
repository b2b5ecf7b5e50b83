/*
 * Scratch folder whose name has a blank and an umlaut; its path ends in a slash.
 */
#include "tests/support/TempDir.h"

#include <QDir>

TempDir::TempDir() : dir_(QDir::tempPath() + QStringLiteral("/Dizavove Prüfung-XXXXXX")) {}

QString TempDir::path() const
{
    return dir_.path() + QLatin1Char('/');
}
