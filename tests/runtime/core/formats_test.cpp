/*
 * Pins down how the text formats are read and written: JSON, XML, application descriptors,
 * numbers, addresses and checksums. Most cases pair input at the edge of what is accepted with
 * input just beyond it, or give malformed text and the answer it must get.
 */
#include "runtime/core/descriptor.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/io/checksum.hpp"
#include "runtime/io/url.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

std::string repeated(const std::string& text, int times) {
  return rt::join(std::vector<std::string>(times, text), "");
}

TEST(Json, RoundTripsInOrderAndRefusesRubbish) {
  const std::string text = R"({"z":[1,2.5,"é\n",null,true],"a":{"big":9007199254740992}})";
  // The raw string holds a backslash and an n, not a line break, so the escape itself must come
  // back, as must the order of `z` before `a` and 2^53 without an exponent.
  EXPECT_EQ(rt::Value::fromJson(text).toJson(), text);
  // An index past the end gives null, and null can be indexed again, so a chain of lookups needs
  // no checks between.
  EXPECT_TRUE(rt::Value::fromJson(text)["z"][9]["deeper"].isNull());
  EXPECT_EQ(rt::Value("\xFF").toJson(), "\"\xEF\xBF\xBD\"");
  // The root with a hundred levels within it, and 8 MB of text, are the bounds.
  const auto nested = [](int depth) { return repeated("[", depth) + repeated("]", depth); };
  // The two quotes count towards the size.
  const auto sized = [](std::size_t size) { return '"' + std::string(size - 2, 'a') + '"'; };
  for (const std::string& within : {nested(101), sized(8 << 20)})
    EXPECT_TRUE(rt::Value::tryJson(within)) << within.substr(0, 20);
  for (const std::string& bad : {std::string(), text.substr(0, 20), std::string("1e999"),
                                 repeated("[", 200'000), nested(102), sized((8 << 20) + 1)})
    EXPECT_FALSE(rt::Value::tryJson(bad)) << bad.substr(0, 20);
}

TEST(Json, TakesManyRecordsButNotOneOfEndlessMembers) {
  // A repeated key keeps its first place and takes its last value.
  EXPECT_EQ(rt::Value::fromJson(R"({"a":1,"":[],"a":{}})").toJson(), R"({"a":{},"":[]})");
  const std::string many = "[" + repeated(R"({"a":1},)", 500'000) + "{}]";
  // Compared outside the matcher so that a failure does not print four million characters.
  EXPECT_TRUE(rt::Value::fromJson(many).toJson() == many);

  std::string wide = "{";
  for (int member = 0; member < 500'000; ++member)
    wide += '"' + std::to_string(member) + "\":0,";
  wide.back() = '}';
  // The text is about 5.4 million characters, below the bound on length, so it is the number of
  // members that gets it refused.
  EXPECT_FALSE(rt::Value::tryJson(wide));
  EXPECT_FALSE(rt::Value::tryJson("[" + repeated("0,", 5'000'000) + "0]"));
}

TEST(Xml, ReadsLocalNamesAndRefusesRubbish) {
  const auto root = rt::Xml::parse(R"(<a:r xmlns:a="u" xml:lang="x" n=".5" h="0x10"><c>xmlns a:b</c></a:r>)");
  EXPECT_EQ(root.name(), "r");
  EXPECT_EQ(root.attribute("lang"), "x");
  // 0.5 + 16 + 100: `lang` holds no number, so the fallback given for it counts.
  EXPECT_EQ(root.number("n") + root.number("h") + root.number("lang", 100), 116.5);
  EXPECT_EQ(root.child("c").text(), "xmlns a:b");
  EXPECT_FALSE(root.child("none").child("deeper"));

  // Setting an attribute on a copy must leave the original as it was.
  rt::Xml(root).set("lang", "changed");
  EXPECT_EQ(root.attribute("lang"), "x");
  const auto nested = [](int depth) { return repeated("<a>", depth) + repeated("</a>", depth); };
  const auto sized = [](std::size_t size) { return "<a>" + std::string(size - 7, 'a') + "</a>"; };
  for (const std::string& within : {nested(101), sized(8 << 20)})
    EXPECT_NO_THROW(rt::Xml::parse(within)) << within.substr(0, 20);
  for (const std::string& bad :
       {std::string(), std::string("<a><b></a>"), nested(200'000), nested(102), sized((8 << 20) + 1)})
    EXPECT_THROW(rt::Xml::parse(bad), rt::Error) << bad.substr(0, 20);
}

TEST(Descriptor, SaysWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"<application>", "Invalid XML"},
      {"<other/>", "<application>"},
      {"<application/>", "<id>"},
      {"<application><id>a</id><initialWindow><width>-5</width></initialWindow></application>", "width"}};
  // Each complaint must name the part at fault, not merely fail.
  for (const auto& [text, complaint] : cases)
    EXPECT_THAT([text = text] { rt::Descriptor::parse(text); },
                testing::ThrowsMessage<rt::Error>(testing::HasSubstr(complaint)));
}

TEST(Numbers, AreReadWhollyAndCutSafely) {
  for (const char* bad : {"", "12px", "nan", "inf", "0x", "1e999"})
    EXPECT_FALSE(rt::parseNumber(bad)) << bad;
  EXPECT_EQ(rt::parseNumber(" -.71 "), -0.71);
  EXPECT_EQ(rt::toInt(-2.9), -2);
  // Whole numbers wrap at 2^32, so 2^32 + 1 gives 1. 1e300 is a multiple of 2^32 and gives 0.
  EXPECT_EQ(rt::toInt(4294967297.0), 1);
  EXPECT_EQ(rt::toInt(1e300), 0);
}

TEST(Url, JoinsWithOneSlashAndEscapesValues) {
  EXPECT_EQ(rt::joinUrl("http://a//", "/b"), "http://a/b");
  // An empty base means no address, and it stays empty through both calls.
  EXPECT_EQ(rt::withQuery(rt::joinUrl("", "b"), {{"k", "v"}}), "");
  EXPECT_EQ(rt::withQuery("http://a?x", {{"k", "a&b é"}}), "http://a?x&k=a%26b%20%C3%A9");
  // Broken escapes stay as they are, including one cut short at the end.
  EXPECT_EQ(rt::percentDecode("%41%zz%4"), "A%zz%4");
}

TEST(Checksums, MatchThePublishedValues) {
  // The result of one piece seeds the next, and an empty piece changes nothing, so this equals the
  // checksum of "123456789".
  EXPECT_EQ(rt::crc32("6789", rt::crc32("", rt::crc32("12345"))), 0xCBF43926U);
  // The low half is 1 + 97 + 98 + 99 = 295, or 0x127; the high half sums the running totals, 98 +
  // 196 + 295 = 589, or 0x24D.
  EXPECT_EQ(rt::adler32("abc"), 0x024D0127U);
  EXPECT_EQ(rt::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
