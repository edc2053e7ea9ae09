/*
 * Holds the constant table from which the dashboard's keys are built, and turns its key code texts
 * into numbers. Two small builders fill the entries, one for character keys and one for named
 * keys, so each entry gives only what differs. The window's code walks the table to create the
 * controls and to look up captions, and the table's order becomes the order of its key list. Every
 * row fills 29 units: row 1 is 13 keys of 2 plus Del's 3.
 */
#include "dashboard/DashboardKeys.h"

#include <array>

#include "dashboard/FinestraDashboard.h"

namespace dashboard {
namespace {

using D = FinestraDashboard;

// A character key has no slot or handler of its own: CreateControls stores it in an array under
// its index and wires it to the shared Tasto_Action. The index is used there unchecked, so it must
// stay unique and below kKeySlots (91); a duplicate would replace the earlier key's pointer.
constexpr KeyDesign character(int index, const char* keycode, int row, int left,
                              const char* caption) {
  return {index, nullptr, "Tasto", keycode, row, left, 2, caption, KeyKind::Character, nullptr};
}

// Slot and action are member pointers, applied to the window being built: CreateControls stores
// the new button through the slot and calls the action on a click. Neither may be null.
constexpr KeyDesign named(bottone* D::*slot, const char* name, const char* keycode, int row,
                          int left, int width, const char* caption, KeyKind kind,
                          void (D::*action)()) {
  return {0, slot, name, keycode, row, left, width, caption, kind, action};
}

constexpr KeyKind kAction = KeyKind::Action;
constexpr KeyKind kLatch = KeyKind::Latch;

// Both keys of a modifier pair carry the left-hand key's code. The Command and Option
// keys are captioned with the keys they post here: Super, and Alt (the right Option
// AltGr on a layout with a third level, see the captions).
constexpr std::array<KeyDesign, 60> kKeys = {{
    // Row 1: the number row.
    character(1, "32", 1, 0, "-"),
    character(2, "12", 1, 2, "&&"),
    character(3, "13", 1, 4, "\""),
    character(4, "14", 1, 6, "'"),
    character(5, "15", 1, 8, "("),
    character(6, "17", 1, 10, "ç"),
    character(7, "16", 1, 12, "è"),
    character(8, "1a", 1, 14, ")"),
    character(9, "1c", 1, 16, "£"),
    character(10, "19", 1, 18, "à"),
    character(11, "1d", 1, 20, "é"),
    character(12, "1b", 1, 22, "-"),
    character(13, "18", 1, 24, "="),
    named(&D::TastoDel, "TastoDel", "33", 1, 26, 3, "Del", kAction, &D::TastoDel_Action),
    // Row 2.
    named(&D::TastoTab, "TastoTab", "30", 2, 0, 3, "Tab", kAction, &D::TastoTab_Action),
    character(14, "0c", 2, 3, "q"),
    character(15, "0d", 2, 5, "w"),
    character(16, "0e", 2, 7, "e"),
    character(17, "0f", 2, 9, "r"),
    character(18, "11", 2, 11, "t"),
    character(19, "10", 2, 13, "y"),
    character(20, "20", 2, 15, "u"),
    character(21, "22", 2, 17, "i"),
    character(22, "1f", 2, 19, "o"),
    character(23, "23", 2, 21, "p"),
    character(24, "21", 2, 23, "ì"),
    character(25, "1e", 2, 25, "$"),
    character(90, "2a", 2, 27, "§"),
    // Row 3.
    named(&D::TastoLock, "TastoLock", "39", 3, 0, 3, "Lock", kLatch, &D::TastoLock_Action),
    character(26, "00", 3, 3, "a"),
    character(27, "01", 3, 5, "s"),
    character(28, "02", 3, 7, "d"),
    character(29, "03", 3, 9, "f"),
    character(30, "05", 3, 11, "g"),
    character(31, "04", 3, 13, "h"),
    character(32, "26", 3, 15, "j"),
    character(33, "28", 3, 17, "k"),
    character(34, "25", 3, 19, "l"),
    character(35, "29", 3, 21, "m"),
    character(36, "27", 3, 23, "ù"),
    named(&D::TastoRet, "TastoRet", "24", 3, 25, 4, "Ret", kAction, &D::TastoRet_Action),
    // Row 4: B and N are 37 and 38, after Z, X, C and V.
    named(&D::TastoShift1, "TastoShift1", "38", 4, 0, 4, "Shift", kLatch, &D::TastoShift1_Action),
    character(39, "06", 4, 4, "w"),
    character(40, "07", 4, 6, "x"),
    character(41, "08", 4, 8, "c"),
    character(42, "09", 4, 10, "v"),
    character(37, "0b", 4, 12, "b"),
    character(38, "2d", 4, 14, "n"),
    character(45, "2e", 4, 16, ","),
    character(46, "2b", 4, 18, ";"),
    character(47, "2f", 4, 20, ":"),
    character(48, "2c", 4, 22, "ò"),
    named(&D::TastoShift2, "TastoShift2", "38", 4, 24, 5, "Shift", kLatch, &D::TastoShift2_Action),
    // Row 5: the same three modifiers on either side of the space bar.
    named(&D::TastoContr1, "TastoContr1", "3b", 5, 0, 3, "Ctl", kLatch, &D::TastoContr1_Action),
    named(&D::TastoOpt1, "TastoOpt1", "3a", 5, 3, 3, "Alt", kLatch, &D::TastoOpt1_Action),
    named(&D::TastoCom1, "TastoCom1", "37", 5, 6, 3, "Super", kLatch, &D::TastoCom1_Action),
    named(&D::TastoSpazio, "TastoSpazio", "31", 5, 9, 11, " ", kAction, &D::TastoSpazio_Action),
    named(&D::TastoContr2, "TastoContr2", "3b", 5, 20, 3, "Ctl", kLatch, &D::TastoContr2_Action),
    named(&D::TastoOpt2, "TastoOpt2", "3a", 5, 23, 3, "Alt", kLatch, &D::TastoOpt2_Action),
    named(&D::TastoCom2, "TastoCom2", "37", 5, 26, 3, "Super", kLatch, &D::TastoCom2_Action),
}};

// Returns 0 to 15, or -1 for any other character. Either case is accepted: "b" and "B" both give
// 11.
int hexDigit(QChar c) {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
  if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
  if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
  return -1;
}

}  // namespace

// The span refers to the constant table itself, which lives as long as the program, so callers may
// keep it.
std::span<const KeyDesign> keyTable() { return kKeys; }

int keyCodeValue(const QString& keycode) {
  // The length is checked first, so both digits exist when they are read; an empty text also ends
  // here.
  if (keycode.size() != 2) return -1;
  const int high = hexDigit(keycode[0]);
  const int low = hexDigit(keycode[1]);
  // Failure is -1 because 0 is a real code: "00" belongs to the key at index 26. For example, "2a"
  // gives 2 * 16 + 10 = 42.
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace dashboard
