#pragma once
// Pictures of the edits, hint window, link labels, menus, tool bar and panels of the kit.
#include <QDir>

bool RenderEditsHintsAndLinks(const QDir& dir);
bool RenderMenusAndToolBar(const QDir& dir);
bool RenderPanels(const QDir& dir);
