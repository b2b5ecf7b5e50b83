#pragma once
// Enter and Escape of a window reach its Default and Cancel kit buttons (TVistaQuadButton).
//
//   InstallKitDialogKeys(dialog);   // once per window; idempotent
//
// Kit buttons with Default or Cancel install it on their window when shown, so a dialog built of
// kit buttons needs no call; call it yourself for a window whose buttons are created later.
// The helper sees only the keys the focused control left alone, so a memo keeps Enter for its
// line break, an open combo pop-up or date drop-down keeps Enter and Escape, and a focused kit
// button clicks itself on Enter. Keys with Shift, Ctrl or Alt are never taken. A disabled
// Default or Cancel button still takes its key (and does nothing), as the window would.
// The key only clicks: a dialog binds its Cancel button's OnClick to reject() (or its own
// handler), since QDialog's own Escape handling no longer sees the key.
class QWidget;
class TVistaQuadButton;

void InstallKitDialogKeys(QWidget* window);

// The window's shown Default / Cancel kit button, nullptr when there is none.
TVistaQuadButton* KitDefaultButton(QWidget* window);
TVistaQuadButton* KitCancelButton(QWidget* window);
