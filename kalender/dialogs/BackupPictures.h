#pragma once
// The picture of the backup dialog, drawn at run time: 24 by 24, beside its title.
#include <QPixmap>

QPixmap BackupTitlePicture();
