#pragma once
// The Preferences window's controls as design tables: one row per control, in window
// pixels, built in table order. Building a row creates the control, names it, gives a
// text control its text size (pixels) before its other design values, then applies
// them; no handler is bound here, so no design value runs one.
//
// The row of a control that shows a setting also binds it (Bindings.h): `shows` names
// the setting, the other binding steps say how it is loaded, stored and cancelled.

#include <QImage>
#include <QWidget>
#include <array>
#include <optional>
#include <span>

#include "preferences/Bindings.h"

namespace prefsdesign {

enum class Kind { Label, CheckBox, Slider, Radio, Group, Popup, Separator, Image };

struct Row {
  Kind kind;
  const char* name;
  const char* in;  // the group box it stands in; nullptr for the tab's page
  int left, top, width, height;
  const char* text = "";
  int textSize = 12;
  bool enabled = true;
  int value = 0;  // check box and radio button: 1 checked; slider: its value
  int minimum = 0, maximum = 0, lineStep = 1, pageStep = 1;
  bool live = false;  // a slider that reports while dragged
  Qt::Alignment align = Qt::AlignLeft;
  bool italic = false;
  QImage (*picture)() = nullptr;
  std::optional<prefsbinding::Bound> bound = std::nullopt;  // a control that shows a setting

  // The setting the control shows; a radio button stands for the setting's `value`.
  constexpr Row shows(prefsbinding::Setting setting, int value = 0) const {
    Row row = *this;
    row.bound = prefsbinding::Bound{.setting = setting, .value = value};
    return row;
  }
  // Loaded, or stored by OK, only while the check box `box` is ticked.
  constexpr Row loadsWhile(const char* box) const {
    Row row = *this;
    row.bound.value().loadsWhile = box;
    return row;
  }
  constexpr Row storedWhile(const char* box) const {
    Row row = *this;
    row.bound.value().storedWhile = box;
    return row;
  }
  // The window's loading code loads it.
  constexpr Row specialLoad() const {
    Row row = *this;
    row.bound.value().specialLoad = true;
    return row;
  }
  constexpr Row store(prefsbinding::Store how) const {
    Row row = *this;
    row.bound.value().store = how;
    return row;
  }
  constexpr Row onCancel(prefsbinding::OnCancel what) const {
    Row row = *this;
    row.bound.value().cancel = what;
    return row;
  }
};

constexpr Row label(const char* name, int l, int t, int w, int h, const char* text, int size = 12,
                    bool enabled = true, Qt::Alignment align = Qt::AlignLeft,
                    const char* in = nullptr) {
  return {.kind = Kind::Label,
          .name = name,
          .in = in,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .text = text,
          .textSize = size,
          .enabled = enabled,
          .align = align};
}
// A tick label: 11 pixels, centred.
constexpr Row tick(const char* name, int l, int t, int w, int h, const char* text) {
  return label(name, l, t, w, h, text, 11, true, Qt::AlignHCenter);
}
constexpr Row check(const char* name, int l, int t, int w, int h, const char* text,
                    bool enabled = true, const char* in = nullptr) {
  return {.kind = Kind::CheckBox,
          .name = name,
          .in = in,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .text = text,
          .enabled = enabled};
}
constexpr Row slider(const char* name, int l, int t, int w, int h, bool enabled, int value,
                     int minimum, int maximum, int lineStep, int pageStep, bool live = false) {
  return {.kind = Kind::Slider,
          .name = name,
          .in = nullptr,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .textSize = 0,
          .enabled = enabled,
          .value = value,
          .minimum = minimum,
          .maximum = maximum,
          .lineStep = lineStep,
          .pageStep = pageStep,
          .live = live};
}
constexpr Row radio(const char* name, const char* in, int l, int t, int w, int h, const char* text,
                    bool selected = false) {
  return {.kind = Kind::Radio,
          .name = name,
          .in = in,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .text = text,
          .value = selected ? 1 : 0};
}
constexpr Row group(const char* name, int l, int t, int w, int h, const char* text, int size = 12) {
  return {.kind = Kind::Group,
          .name = name,
          .in = nullptr,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .text = text,
          .textSize = size};
}
constexpr Row popup(const char* name, const char* in, int l, int t, int w, int h) {
  return {.kind = Kind::Popup,
          .name = name,
          .in = in,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .text = "None"};
}
// A tick mark (4 x 8), a rule or a bar: a filled rectangle.
constexpr Row bar(const char* name, int l, int t, int w = 4, int h = 8) {
  return {.kind = Kind::Separator,
          .name = name,
          .in = nullptr,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .textSize = 0};
}
constexpr Row image(const char* name, const char* in, int l, int t, int w, int h,
                    QImage (*picture)()) {
  return {.kind = Kind::Image,
          .name = name,
          .in = in,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .textSize = 0,
          .picture = picture};
}

// Each tab's rows (Design*.cpp), and all of them in the tab panel's order.
std::span<const Row> generalTab();
std::span<const Row> minimizedTab();
std::span<const Row> transparencyTab();
std::span<const Row> appearanceTab();
std::span<const Row> soundTab();
std::span<const Row> miscTab();
inline std::array<std::span<const Row>, 6> tabs() {
  return {generalTab(), minimizedTab(), transparencyTab(), appearanceTab(), soundTab(), miscTab()};
}

// Builds the rows on `page` (a tab page of `window`), each complete before the next.
void build(QWidget& window, QWidget& page, std::span<const Row> rows);

// Places `control` at the window pixels (left, top), whatever its parent.
void placeInWindow(QWidget& window, QWidget& control, int left, int top, int width, int height);

// The compact look of a slider drawn in fewer pixels than the style's own.
void makeCompact(QWidget& slider);

}  // namespace prefsdesign
