// The virtual key codes the keys carry once the open sequence has given them out.
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QRegularExpression>
#include <QSet>

#include <memory>

#include "app/App.h"
#include "keyboard/window/Finestra1.h"

namespace {

// Gives the keys of a newly built window their codes through AssignKeycodes, then reads the
// keycode text back from each key. Array keys are checked twice, row by row against fixed codes
// and then as a whole for format and uniqueness; named keys are reached through member pointers.
// Each test has its own window, so nothing carries over between them.
class KeyCodes : public ::testing::Test {
 protected:
  void SetUp() override { window->AssignKeycodes(); }
  std::unique_ptr<Finestra1> window = std::make_unique<Finestra1>(App());
};

// Rows of the keyboard: the keys from left to right and the codes of the ANSI keys at
// the same places.
TEST_F(KeyCodes, EachRowCarriesTheAnsiCodes) {
  struct Row {
    const char* row;
    std::vector<int> keys;
    const char* codes;
  };
  const Row rows[] = {
      {"function",
       {69, 70, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84},
       "122 120 99 118 96 97 98 100 101 109 103 111 105 107 113"},
      {"digits",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
       "50 18 19 20 21 23 22 26 28 25 29 27 24"},
      {"top letters",
       {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 90},
       "12 13 14 15 17 16 32 34 31 35 33 30 42"},
      {"home", {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, "0 1 2 3 5 4 38 40 37 41 39"},
      {"bottom", {39, 40, 41, 42, 37, 38, 45, 46, 47, 48}, "6 7 8 9 11 45 46 43 47 44"},
      {"navigation", {67, 66, 65, 64, 91, 92}, "114 115 116 117 119 121"},
      {"keypad",
       {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 0, 76},
       "81 75 67 89 91 92 78 86 87 88 69 83 84 85 82 65"},
  };
  int keys = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    const QStringList codes = QString::fromLatin1(r.codes).split(QLatin1Char(' '));
    // Keys and codes pair up by position, so one missing number would shift all later pairs. The
    // count is checked before codes is indexed.
    ASSERT_EQ(codes.size(), qsizetype(r.keys.size()));
    for (size_t i = 0; i < r.keys.size(); ++i) {
      SCOPED_TRACE(r.keys[i]);
      ASSERT_NE(window->Tasto(r.keys[i]), nullptr);
      EXPECT_EQ(window->Tasto(r.keys[i])->keycode, codes[qsizetype(i)]);
    }
    keys += int(r.keys.size());
  }
  // 15 + 13 + 13 + 11 + 10 + 6 + 16 keys, row by row, so the rows together cover the whole array.
  EXPECT_EQ(keys, 84);
}

TEST_F(KeyCodes, EveryArrayKeyHasItsOwnCode) {
  // Checks the text itself, since toInt gives 0 for an empty or malformed code and 0 is a real
  // code here. "0" and "126" match; "" and "007" do not.
  const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]{0,2})$"));
  QSet<QString> seen;
  for (int i = 0; i <= 92; ++i) {
    const bottone* key = window->Tasto(i);
    // The array has gaps: 93 indices from 0 to 92, of which 84 hold a key.
    if (!key) continue;
    SCOPED_TRACE(i);
    EXPECT_TRUE(decimal.match(key->keycode).hasMatch()) << key->keycode.toStdString();
    EXPECT_LE(key->keycode.toInt(), 126);
    EXPECT_FALSE(seen.contains(key->keycode)) << key->keycode.toStdString();
    seen.insert(key->keycode);
  }
  EXPECT_EQ(seen.size(), 84);
  EXPECT_EQ(window->Tasto(26)->keycode, QStringLiteral("0"));  // A is code 0, a real code
}

TEST_F(KeyCodes, NamedKeysCarryTheirCodes) {
  struct Case {
    // Ties the row to the declared member itself, where a lookup by object name would not notice
    // two swapped members.
    bottone* Finestra1::*key;
    const char* name;
    const char* code;
  };
  using F = Finestra1;
  const Case cases[] = {
      {&F::TastoEsc, "TastoEsc", "53"},
      {&F::TastoDel, "TastoDel", "51"},
      {&F::TastoTab, "TastoTab", "48"},
      {&F::TastoLock, "TastoLock", "57"},
      {&F::TastoRet, "TastoRet", "36"},
      {&F::TastoSpazio, "TastoSpazio", "49"},
      {&F::TastoEnt, "TastoEnt", "76"},
      {&F::TastoSINISTRA, "TastoSINISTRA", "123"},
      {&F::TastoDESTRA, "TastoDESTRA", "124"},
      {&F::TastoGIU, "TastoGIU", "125"},
      {&F::TastoSU, "TastoSU", "126"},
      // Both keys of a modifier carry the left-hand code, so they act alike.
      {&F::TastoShift1, "TastoShift1", "56"},
      {&F::TastoShift2, "TastoShift2", "56"},
      {&F::TastoContr1, "TastoContr1", "59"},
      {&F::TastoContr2, "TastoContr2", "59"},
      {&F::TastoOpt1, "TastoOpt1", "58"},
      {&F::TastoOpt2, "TastoOpt2", "61"},  // the right Option's own code
      {&F::TastoCom1, "TastoCom1", "55"},
      {&F::TastoCom2, "TastoCom2", "55"},
      // Keys that post no code of their own.
      {&F::TastoEspandiNumerico, "TastoEspandiNumerico", ""},
      {&F::TastoLabel, "TastoLabel", ""},
      {&F::TastoPREF, "TastoPREF", ""},
      {&F::TastoDashboard, "TastoDashboard", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The raw pointer is needed because unique_ptr has no ->* operator.
    const bottone* key = window.get()->*c.key;
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->keycode, QString::fromLatin1(c.code));
  }
}

}  // namespace
