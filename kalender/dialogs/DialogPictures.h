#pragma once
// Small pictures of the dialogs, drawn at run time: the help button's question mark and the
// 24 × 24 pictures beside the dialogs' titles.
#include <QPixmap>

QPixmap HelpButtonPicture();   // 16 × 16
QPixmap SettingsTitlePicture(); // 24 × 24, a gear
