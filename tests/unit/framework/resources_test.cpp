// The resource accessors against a Resources folder of the test's own, with the fake
// platform's sound service (which decodes the files as the real one does).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <functional>
#include <memory>

#include "framework/Resources.h"
#include "platform/fake/FakePlatform.h"

namespace {

using SoundAccessor = std::function<std::shared_ptr<platform::Sound>()>;
using PictureAccessor = std::function<QImage()>;

struct PictureCase {
  const char* file;
  PictureAccessor get;
  QSize size;  // expected size; empty when any size will do
};

struct SoundCase {
  const char* file;
  SoundAccessor get;
};

const PictureCase kPictures[] = {
    {"iconatastieramini2.png", iconatastieramini2, {48, 25}},
    {"iconatastierapiccola.png", iconatastierapiccola, {68, 35}},
    {"iconatastieramedia.png", iconatastieramedia, {88, 45}},
    {"iconatastieramaxi.png", iconatastieramaxi, {126, 64}},
    {"iconatastieramedia2.png", iconatastieramedia2, {}},
    {"tastiera_collassata_2.jpg", tastiera_collassata_2, {}},
};

const SoundCase kSounds[] = {
    {"ClickWave.wav", ClickWave},   {"Block.wav", Block},
    {"LoadUp.mp3", LoadUp},         {"Slasher.mp3", Slasher},
    {"Sucklet.mp3", Sucklet},       {"Whip.mp3", Whip},
    {"whitenoise.mp3", whitenoise}, {"ScratchyPluck.mp3", ScratchyPluck},
};

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources");
    QDir(folder_).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder_));
    platform::Platform::install(&fake_);
  }
  void TearDown() override {
    releaseResources();
    platform::Platform::install(nullptr);
    QDir(folder_).removeRecursively();
  }

  // Copies one of the project's generated files into the test's Resources folder.
  void addFile(const QString& name) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(ORVANTA_RESOURCES_SOURCE "/") + name, folder_ + "/" + name))
        << name.toStdString();
  }
  void addAllFiles() {
    for (const PictureCase& c : kPictures) addFile(c.file);
    for (const SoundCase& c : kSounds) addFile(c.file);
  }

  QString folder_;
  platform::FakePlatform fake_;
};

TEST_F(ResourcesTest, EveryPictureLoadsFromItsOwnFile) {
  addAllFiles();
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.file);
    const QImage image = c.get();
    ASSERT_FALSE(image.isNull());
    if (!c.size.isEmpty()) {
      EXPECT_EQ(image.size(), c.size);
    }
    // The same picture as the file itself, not another one of the set.
    EXPECT_EQ(image, QImage(folder_ + "/" + c.file));
  }
}

TEST_F(ResourcesTest, EverySoundDecodesFromItsOwnFile) {
  addAllFiles();
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.file);
    fake_.sounds().clear();
    EXPECT_NE(c.get(), nullptr);
    ASSERT_EQ(fake_.sounds().loads().size(), 1u);
    // Exact file names: the "Whitenoise" sound is the file "whitenoise.mp3".
    EXPECT_EQ(QFileInfo(fake_.sounds().loads().front()).fileName(), QString(c.file));
    EXPECT_EQ(QFileInfo(fake_.sounds().loads().front()).absolutePath(), folder_);
  }
}

TEST_F(ResourcesTest, LaterCallsGiveTheKeptObjectWithoutReadingAgain) {
  addAllFiles();
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.file);
    fake_.sounds().clear();
    const std::shared_ptr<platform::Sound> first = c.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(c.get(), first);
    EXPECT_EQ(fake_.sounds().loads().size(), 1u);
  }
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.file);
    const qint64 key = c.get().cacheKey();
    // Gone from the folder: a kept picture does not need its file any more.
    ASSERT_TRUE(QFile::remove(folder_ + "/" + c.file));
    EXPECT_EQ(c.get().cacheKey(), key);
  }
}

TEST_F(ResourcesTest, MissingSoundStaysSilentForTheRun) {
  EXPECT_EQ(ClickWave(), nullptr);
  addFile("ClickWave.wav");
  EXPECT_EQ(ClickWave(), nullptr);
  EXPECT_EQ(fake_.sounds().loads().size(), 1u);  // looked for once, with the file missing
}

TEST_F(ResourcesTest, UnreadableSoundStaysSilentForTheRun) {
  QFile bad(folder_ + "/Block.wav");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a sound");
  bad.close();
  EXPECT_EQ(Block(), nullptr);
  ASSERT_TRUE(QFile::remove(folder_ + "/Block.wav"));
  addFile("Block.wav");
  EXPECT_EQ(Block(), nullptr);
}

TEST_F(ResourcesTest, MissingPictureIsPickedUpOnceTheFileIsBack) {
  EXPECT_TRUE(iconatastierapiccola().isNull());
  EXPECT_TRUE(iconatastierapiccola().isNull());
  addFile("iconatastierapiccola.png");
  const QImage image = iconatastierapiccola();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(68, 35));
  EXPECT_EQ(iconatastierapiccola().cacheKey(), image.cacheKey());
}

TEST_F(ResourcesTest, NoResourcesFolderGivesAbsentResources) {
  ASSERT_TRUE(QDir(folder_).removeRecursively());
  EXPECT_TRUE(iconatastieramedia().isNull());
  EXPECT_EQ(Whip(), nullptr);
}

TEST_F(ResourcesTest, VolumeBelongsToTheSharedSound) {
  addFile("Block.wav");
  Block()->setVolume(30);  // an interface sound sets its volume and plays
  Block()->play();         // the dashboard plays it without setting one
  ASSERT_EQ(fake_.sounds().plays().size(), 1u);
  EXPECT_EQ(fake_.sounds().plays().front().volume, 30);
}

TEST_F(ResourcesTest, ScriptsRunTheirOwnHelper) {
  ScriptAvvisoZoom();
  ScriptDashboard();
  using Script = platform::ScriptRunner::Script;
  const std::vector<Script> expected = {Script::OpenAccessibilitySettings, Script::BeforeDashboard};
  EXPECT_EQ(fake_.scripts().runs(), expected);
}

}  // namespace
