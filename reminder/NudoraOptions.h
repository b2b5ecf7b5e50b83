#pragma once
#include <QString>
#include <QStringList>

// What the command line asks of Nudora.
struct TNudoraOptions {
    enum class TMode { Window, List, Help, Version, Error };
    TMode Mode = TMode::Window;
    // Started by the desktop at log-in: a user who never ran the calendar program has no folders
    // yet, and is not greeted with an error box at every log-in.
    bool Autostart = false;
    QString Error; // German message for TMode::Error
};

// `arguments` without the program name.
TNudoraOptions ParseNudoraOptions(const QStringList& arguments);

QString NudoraHelpText();
QString NudoraVersionText();
