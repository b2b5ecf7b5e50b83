#pragma once
// The pictures of the backup dialog, drawn at run time: the 24 by 24 picture beside its title and
// the 16 by 16 question mark of its help button. Their top-left pixel is the colour the kit button
// leaves transparent.
#include <QPixmap>

QPixmap BackupTitlePicture();
QPixmap HelpButtonPicture();
