#pragma once
// Reals become pixels in one place: truncation toward zero, as the program's
// layout arithmetic expects (2.9 -> 2, -2.9 -> -2).

inline int toPixels(double value) { return static_cast<int>(value); }
