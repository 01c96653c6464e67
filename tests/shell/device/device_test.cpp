/*
 * Checks the device helpers one by one on a bare TestApp: stored file lookup, checksums and ids,
 * the list of installed packages, and how extension failures are handled. Where a helper asks the
 * platform, the test installs an extension with fixed answers or one that throws.
 */
#include "runtime/io/disk.hpp"
#include "runtime/platform/extension.hpp"
#include "shell/device/checksums.hpp"
#include "shell/device/file_storage.hpp"
#include "shell/device/unique_id.hpp"
#include "shell/device/wrapper_tools.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Optional;

const std::string TOOLS(WrapperTools::EXTENSION_ID);

TEST(FileLookup, AStoredCopyWinsUnderItsFlatName) {
  test::TestApp app;
  EXPECT_EQ(FileStorage::getFilePath("a/b/c"), "a/b/c");
  FileStorage::storeFile("a/b/c", "copy");
  FileStorage::storeFile("d/e\\f", "");
  // Only the first slash of "a/b/c" becomes an underscore, so a folder a_b remains. In "d/e\f" the
  // slash and the backslash are both replaced.
  EXPECT_EQ(FileStorage::getFilePath("a/b/c"), "app-storage:/a_b/c");
  EXPECT_EQ(FileStorage::getFilePath("d/e\\f"), "app-storage:/d_e_f");
  EXPECT_EQ(rt::File::fromAddress(FileStorage::getFilePath("a/b/c")).read(), "copy");
}

TEST(FileLookup, NoNameLeadsOutside) {
  test::TestApp app;
  // Flattened, this is "a_b/../../secret": one folder down and two up, which ends above the
  // storage folder. Storing "a/b/c" first makes a_b exist.
  const std::string climbing = "a/b/../../secret";
  FileStorage::storeFile("a/b/c", "");
  rt::writeFileAtomically(app.dataDir() / "secret", "kept");
  EXPECT_THROW(rt::File::fromAddress(FileStorage::getFilePath(climbing)), rt::Error);
  EXPECT_THROW(FileStorage::storeFile(climbing, "lost"), rt::Error);
  EXPECT_EQ(rt::readFile(app.dataDir() / "secret"), "kept");
}

TEST(Tools, TheDeviceIdIsAHash) {
  test::TestApp app;
  app.installExtension(TOOLS, {{"getAndroidID", "abc"}});
  // The CRC-32 of "abc", then its Adler-32. For the latter the low half is 1 + 97 + 98 + 99 = 295
  // = 0x127, and the high half sums the running values, 98 + 196 + 295 = 589 = 0x24D. Empty text
  // leaves the starting values 0 and 1.
  EXPECT_EQ(WrapperTools::getDeviceID(), "352441C2-024D0127");
  EXPECT_EQ(hashDeviceId(""), "00000000-00000001");
  EXPECT_EQ(Adler::checkSum("xxabcxx", 2, 3), 0x024D0127u);
  // A length past the end is cut to the text, and a start past the end gives the value of empty
  // text, 1.
  EXPECT_EQ(Adler::checkSum("xxabc", 2, 9), 0x024D0127u);
  EXPECT_EQ(Adler::checkSum("abc", 9), 1u);
}

TEST(Tools, TheUniqueIdIsAnAddressOrAKeptRandomText) {
  test::TestApp app;
  EXPECT_EQ(uniqueId({{"eth0", "AA", false}, {"eth0:1", "BB", true}, {"wlan0", "CC", true}}), "CC");
  // The stored "ab" is not accepted as an id. A long text replaces it, and the next call returns
  // that same text.
  rt::File(rt::Folder::Storage, ".uniqid").write("ab");
  const std::string id = uniqueId({});
  EXPECT_THAT(id, testing::MatchesRegex("[-0-9]{128,}"));
  EXPECT_EQ(uniqueId({}), id);
}

TEST(Tools, ShortRowsAreNoPackages) {
  test::TestApp app;
  EXPECT_EQ(WrapperTools::getInstalledPackageIDs(), std::nullopt);
  app.installExtension(
      TOOLS, {{"getInstalledPackages", "com.a.one\tOne\tx\na.b\tShort\ncom.a.bare\ncom.a.blank\t\n"}});
  // The a.b row is dropped even though it has a label. A row without a label, or with a blank one,
  // still counts as a package but adds nothing to the labels.
  EXPECT_THAT(WrapperTools::getInstalledPackageIDs(),
              Optional(ElementsAre("com.a.one", "com.a.bare", "com.a.blank")));
  EXPECT_THAT(WrapperTools::getInstalledPackageLabels(), Optional(ElementsAre("One")));
}

TEST(Tools, OnlyTheQueriesPassAFailureOn) {
  test::TestApp app;
  rt::Extension::install(TOOLS,
                         [](const std::string&, const rt::List&) -> rt::Value { throw rt::Error("broken"); });
  EXPECT_THROW(WrapperTools::getLocaleCountry(), rt::Error);
  EXPECT_THROW(WrapperTools::getInstalledPackages(), rt::Error);
  EXPECT_EQ(WrapperTools::getMouseX(), -1);
  WrapperTools::initGameCircle();
  WrapperTools::initGameCircle();
  WrapperTools::chartBoostShowInterstitial();
  app.emit(TOOLS, "qvGameCircleReady");
  EXPECT_THAT(app.callsTo(TOOLS, "chartBoostShowInterstitial"), ElementsAre(rt::List()));
  // The handler throws for logDebug too, so reporting a failure must not raise another. Just one
  // entry precedes the interstitial's, so the two initGameCircle calls add at most one between
  // them.
  EXPECT_THAT(app.callsTo(TOOLS, "logDebug"),
              ElementsAre(testing::_, rt::List{"WrapperTools", "chartBoostShowInterstitial Error"},
                          ElementsAre("WrapperToolsLib", testing::_)));
}

} // namespace

} // namespace shell
