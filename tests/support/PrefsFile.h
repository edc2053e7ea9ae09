#pragma once
// A preferences file as a first start writes it, with some lines replaced, for the tests
// that start the built program with settings of their own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <map>

namespace testsupport {

// A first start's preferences with some lines replaced (1-based).
inline QByteArray prefsWith(const QString& config, const std::map<int, QByteArray>& lines) {
  // The lines a first start writes, as far as these tests need them.
  QList<QByteArray> all(70, "spento");
  const std::map<int, QByteArray> firstStart = {
      {1, "0"},       {2, "diretta"}, {3, "estesa"}, {4, "100"},   {5, "100"},   {6, "616"},
      {8, "0"},       {12, "5"},      {13, "0"},     {15, "0"},    {17, "none"}, {19, "4000"},
      {20, "68"},     {21, "35"},     {23, "100"},   {24, "100"},  {25, "0"},    {26, "0"},
      {27, "acceso"}, {29, "2000"},   {31, "0"},     {33, "2000"}, {34, "400"},  {35, "1000"},
      {36, "1000"},   {39, "Close"},  {41, "4"},     {48, "0"},    {49, "0"},    {51, "nessuno"},
      {52, "2000"},   {53, ""},       {54, ""},      {55, ""},     {68, "2000"}, {69, "acceso"},
  };
  for (const auto& [n, v] : firstStart) all[n - 1] = v;
  for (int n = 57; n <= 64; ++n) all[n - 1] = "non spuntato";
  for (const auto& [n, v] : lines) all[n - 1] = v;
  QDir().mkpath(config + QStringLiteral("/orvanta"));
  const QByteArray bytes = all.join('\n') + '\n';
  QFile file(config + QStringLiteral("/orvanta/Preferenze Orvanta 3.0"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  return bytes;
}

}  // namespace testsupport
