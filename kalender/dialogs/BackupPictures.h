#pragma once
// The pictures of the backup dialog, drawn at run time: the 24 by 24 picture beside its title; the
// help button's question mark is the one all dialogs share. The top-left pixel is the colour the
// kit button leaves transparent.
#include "kalender/dialogs/DialogPictures.h"

#include <QPixmap>

QPixmap BackupTitlePicture();
