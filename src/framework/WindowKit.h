#pragma once
// Window properties that the settings switch on the keyboard and mini windows: title-strip
// buttons, every workspace, and the full-screen behaviour. Each setter records the value
// on the window (as a property of that name, readable with the getter) and applies what
// this desktop offers: the title-strip buttons and the all-workspaces state. X11 has no
// full-screen space of its own, so those two values are kept only; the keyboard windows
// stay above other windows in any case.

class QWidget;

namespace windowkit {

void setHasToolbarButton(QWidget& window, bool on);
void setHasCollapseBox(QWidget& window, bool on);
void setHasFullZoomButton(QWidget& window, bool on);
void setVisibleInAllSpaces(QWidget& window, bool on);
void setHideOnFullScreen(QWidget& window, bool on);
void setFullScreenAuxiliary(QWidget& window, bool on);

bool hasToolbarButton(const QWidget& window);
bool hasCollapseBox(const QWidget& window);
bool hasFullZoomButton(const QWidget& window);
bool visibleInAllSpaces(const QWidget& window);
bool hideOnFullScreen(const QWidget& window);
bool fullScreenAuxiliary(const QWidget& window);

}  // namespace windowkit
