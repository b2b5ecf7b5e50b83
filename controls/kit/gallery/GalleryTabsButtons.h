#pragma once
class QDir;

// Pictures of the ribbon tab strip, the push buttons and the check boxes in their named states.
bool SaveTabsAndButtons(const QDir& dir);
