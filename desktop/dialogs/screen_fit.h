#pragma once
// Keeps a window within the free area of its screen. At a large display scale a window laid out
// for a smaller one can be taller or wider than the screen, its buttons out of reach: such a
// window is made as small as its content allows, and content that cannot shrink that far is
// scrolled. A window that fits is left exactly as it is.

class QRect;
class QWidget;

// Fits the window to the free area of the screen it will open on.
void FitToScreen(QWidget& window);

// Fits the window to the given free area, in the window system's coordinates.
void FitToArea(QWidget& window, const QRect& available);
